/*
 * Checks the typed dynamic arrays, whose indexes start at 0. They can be kept sorted, refuse
 * duplicates and own the objects they hold. These settings interact: sorted contents change how
 * searches work and what a failed one returns, and a request to refuse duplicates can fail and
 * still sort the array. Later tests write arrays to a binary stream, read damaged ones, and
 * exchange elements with parameters. The last one checks the links between an array class and its
 * element type.
 */
#include "foundation/values/Tableaux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// Copies the elements through the array's iterators, so only those in use are compared and not the
// spare capacity.
template <class A>
std::vector<typename A::Type> Contenu(const A& a) {
  return std::vector<typename A::Type>(a.begin(), a.end());
}

// Counts destroyed sentinels. The ownership test resets it before use.
int detruitsTableau = 0;
class TSentinelleTableau : public TObject {
  VT_CLASSE(TSentinelleTableau, TObject)
 public:
  ~TSentinelleTableau() override { ++detruitsTableau; }
};

TEST(Tableaux, NewArraysAndGrowth) {
  TArrayOfInteger* a = TArrayOfInteger::CreateAvecTaille(0, 100);
  // An empty array counts as sorted and accepts duplicates until told otherwise.
  EXPECT_TRUE(a->Trie());
  EXPECT_TRUE(a->DoublonsAutorises());
  EXPECT_EQ(a->GetNombreElements(), 0);
  EXPECT_EQ(a->GetTaille(), 0);
  for (int v : {4, 1, 7}) a->Ajouter(v);
  // The first addition makes room for a whole step of 100, of which three places are used.
  EXPECT_EQ(a->GetTaille(), 100);
  // Adding 1 after 4 broke the order, and the array noticed without being asked to sort.
  EXPECT_FALSE(a->Trie());
  a->Compacter();
  EXPECT_EQ(a->GetTaille(), 3);
  EXPECT_EQ(a->Element(5), 0);  // out of range: the empty value
  EXPECT_TRUE(a->ElementVide(-1));
  // A step of 0 still makes room.
  a->IncrementTaille = 0;
  a->Ajouter(9);
  EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{4, 1, 7, 9}));
  Detruire(a);
}

TEST(Tableaux, KeptSortedInsertion) {
  TArrayOfInteger* a = TArrayOfInteger::CreateAvecTaille(0, 100);
  a->SetToujoursTrie(true);
  a->SetDoublonsAutorises(false);
  EXPECT_EQ(a->Ajouter(5), 0);
  EXPECT_EQ(a->Ajouter(3), 0);
  EXPECT_EQ(a->Ajouter(5), 1);  // refused: the position of the 5 held
  EXPECT_EQ(a->Ajouter(1), 0);
  EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{1, 3, 5}));
  // Neither call may place a value at a chosen index in an array kept sorted, so both leave the
  // contents unchanged.
  a->SetElement(0, 8);
  a->Inserer(8, 0);
  EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{1, 3, 5}));
  a->SetModeComparaison(1);  // descending: sorted again at once
  EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{5, 3, 1}));
  a->SetToujoursTrie(false);
  // Leaving kept-sorted mode also lifts the refusal of duplicates.
  EXPECT_TRUE(a->DoublonsAutorises());
  Detruire(a);

  // Duplicates allowed: a value goes before its equals (texts equal without case).
  TArrayOfString* s = TArrayOfString::CreateAvecTaille(0, 10);
  s->SetToujoursTrie(true);
  for (const char* t : {"b", "A", "a"}) s->Ajouter(t);
  // "a" equals "A" when case is ignored and was added later, so it stands in front of it.
  EXPECT_EQ(Contenu(*s), (std::vector<std::string>{"a", "A", "b"}));
  Detruire(s);
}

TEST(Tableaux, DuplicatesAndSorting) {
  TArrayOfInteger* a = TArrayOfInteger::CreateAvecTaille(0, 10);
  a->SetToujoursTrie(true);
  a->SetToujoursTrie(false);
  for (int v : {2, 9, 2}) a->Ajouter(v);
  a->SetDoublonsAutorises(false);  // refused while 2 and 2 are there, but sorted
  EXPECT_TRUE(a->DoublonsAutorises());
  // The request turned kept-sorted mode on and sorted the values, even though the duplicates made
  // the refusal itself impossible.
  EXPECT_TRUE(a->ToujoursTrie());
  EXPECT_EQ(Contenu(*a), (std::vector<int32_t>{2, 2, 9}));
  EXPECT_TRUE(a->ContientDoublons(0, nullptr));
  a->SetToujoursTrie(false);
  // One of the two 2s goes, so the same request can now be granted.
  EXPECT_EQ(a->RetirerOccurrences(2, 1), 1);
  a->SetDoublonsAutorises(false);
  EXPECT_FALSE(a->DoublonsAutorises());
  Detruire(a);

  // Sorting equal elements says duplicates exist, even where they were refused.
  TArrayOfCardinal* c = TArrayOfCardinal::CreateAvecTaille(0, 10);
  c->SetDoublonsAutorises(false);
  // Loading a whole array skips the check for duplicates, so two 3s get in while the flag still
  // refuses them. Sorting brings them side by side, and the flag then changes.
  c->AffecterTableau({3, 1, 3});
  EXPECT_FALSE(c->DoublonsAutorises());
  c->Retrier();
  EXPECT_TRUE(c->DoublonsAutorises());
  EXPECT_EQ(c->VersTableau(), (TCardinalDynArray{1, 3, 3}));
  Detruire(c);
}

TEST(Tableaux, Searches) {
  TArrayOfInteger* a = TArrayOfInteger::CreateAvecTaille(0, 10);
  for (int v : {1, 3, 5, 7, 9}) a->Ajouter(v);
  a->Retrier();
  // `debut` is the index where the search starts, `versLaFin` its direction, and `index` the
  // position expected even when nothing is found.
  struct Cas {
    int valeur, debut;
    bool versLaFin, trouve;
    int index;
  };
  // In {1, 3, 5, 7, 9} the value 6 falls between indexes 2 and 3. A backward miss gives 2, the
  // last smaller value, and a forward miss gives 3, the place to insert. A search for 3 starting
  // at 5 is already past the end and stays there.
  const Cas cas[] = {{6, 4, false, false, 2}, {7, 4, false, true, 3}, {6, 0, true, false, 3},
                     {1, 0, true, true, 0},   {10, 0, true, false, 5}, {3, 5, true, false, 5}};
  for (const auto& c : cas) {
    // A value no search returns, so the check fails if the index is left unset.
    int32_t index = -9;
    EXPECT_EQ(a->Chercher(c.valeur, index, c.debut, c.versLaFin), c.trouve) << c.valeur;
    EXPECT_EQ(index, c.index) << c.valeur;
  }
  // Unsorted: linear.
  a->SetElement(0, 11);
  int32_t index = -9;
  EXPECT_TRUE(a->Chercher(9, index));
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(a->Chercher(2, index, 4, false));
  // Without an order there is no place to suggest, so a failed search gives -1.
  EXPECT_EQ(index, -1);
  Detruire(a);
}

TEST(Tableaux, OwnedObjectsAreFreedWhenRemovedNotWhenMoved) {
  detruitsTableau = 0;
  TArrayOfObject* a = TArrayOfObject::CreateAvecTaille(0, 10);
  a->LibererElements = true;
  TObject* o[3];
  for (auto*& x : o) a->Ajouter(x = Nouveau<TSentinelleTableau>());
  // Moving the first object to the end gives o[1], o[2], o[0]. It must not count as a removal, or
  // the array would keep a pointer to a freed object.
  a->Deplacer(0, 2);
  EXPECT_EQ(detruitsTableau, 0);
  EXPECT_EQ(a->Element(2), o[0]);
  EXPECT_EQ(a->Element(0), o[1]);
  EXPECT_TRUE(a->Retirer(o[0]));
  EXPECT_EQ(detruitsTableau, 1);
  // A clone shares the objects and leaves their freeing to the source.
  TCustomArray* clone = a->Cloner();
  EXPECT_EQ(clone->GetNombreElements(), 2);
  // The clone holds the same two pointers without owning them. Freeing them here would leave the
  // source with dead objects.
  Detruire(clone);
  EXPECT_EQ(detruitsTableau, 1);
  Detruire(a);
  // The source still owns two objects, which takes the count from 1 to 3.
  EXPECT_EQ(detruitsTableau, 3);
}

TEST(Tableaux, WrittenAndReadBackAsWritten) {
  TArrayOfString* a = TArrayOfString::CreateAvecTaille(50, 20);
  // The order chosen is neither ascending nor descending, so any sorting on reading would show.
  for (const char* t : {"zèbre", "âne", "Chat"}) a->Ajouter(t);
  a->SetModeComparaison(1);
  a->SetTraceActive(false);
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(a->Identite(), nullptr);
  f->Flux()->SetPosition(0);
  auto* relu = dynamic_cast<TArrayOfString*>(f->LireObjet(nullptr));
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(Contenu(*relu), Contenu(*a));  // not sorted on reading
  EXPECT_EQ(relu->GetTaille(), 50);
  EXPECT_EQ(relu->IncrementTaille, 20);
  EXPECT_EQ(relu->ModeComparaison(), 1);
  EXPECT_FALSE(relu->Trie());
  EXPECT_TRUE(relu->DoublonsAutorises());
  EXPECT_FALSE(relu->GetTraceActive());
  Detruire(relu);
  Detruire(a);
  Detruire(f);
}

TEST(Tableaux, ReadingADamagedArrayIsBounded) {
  // An array of cardinals whose count says a billion, and one whose capacity
  // says two billion for three elements.
  TArrayOfCardinal* a = TArrayOfCardinal::CreateAvecTaille(0, 100);
  for (uint32_t v : {1u, 2u, 3u}) a->Ajouter(v);
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(a->Identite(), nullptr);
  Detruire(a);
  // The bytes are copied out before the formatter is destroyed, because the stream belongs to it.
  std::string octets = static_cast<TMemoryStream*>(f->Flux())->Octets();
  Detruire(f);
  // A 4-byte length, the 16 letters of the class name and a 1-byte flag put the capacity field at
  // offset 21.
  const size_t prefixe = 4 + std::strlen("TARRAYOFCARDINAL") + 1;  // name, collect flag
  // The last 12 bytes are the three elements, and the 4-byte count comes just before them, 16
  // bytes from the end.
  const size_t compte = octets.size() - 3 * 4 - 4;
  // Reads an array from altered bytes. The formatter is destroyed on both paths, and the exception
  // is passed on so that the caller can check it.
  auto lire = [](std::string donnees) {
    auto* l = Nouveau<TBinaryFormatter>(new TMemoryStream(donnees), nullptr, true);
    TObject* o = nullptr;
    try {
      o = l->LireObjet(nullptr);
    } catch (const EReadError&) {
      Detruire(l);
      throw;
    }
    Detruire(l);
    return static_cast<TArrayOfCardinal*>(o);
  };
  std::string grand = octets;
  int32_t milliard = 1000000000;
  std::memcpy(&grand[compte], &milliard, 4);
  EXPECT_THROW(lire(grand), EReadError);
  std::string large = octets;
  int32_t capacite = 2000000000;
  std::memcpy(&large[prefixe], &capacite, 4);
  TArrayOfCardinal* relu = lire(large);
  EXPECT_EQ(relu->VersTableau(), (TCardinalDynArray{1, 2, 3}));
  // A capacity too large for the data is not an error: the elements are read, and the room
  // reserved is capped at their number plus a fixed margin.
  EXPECT_LE(relu->GetTaille(), 3 + TCustomArray::MargeCapaciteLue);
  Detruire(relu);
}

TEST(Tableaux, AFailedReadFreesWhatItMade) {
  // The comparison parameter and unowned elements read before the failure
  // belong to nobody: the sanitizer build tells if they stay behind.
  TArrayOfObject* a = TArrayOfObject::CreateAvecTaille(0, 10);
  auto* param = TParametreInteger::CreateNomme("", false);
  a->SetParamComparaison(param);
  a->Ajouter(TParametreString::CreateNomme("un", false));
  a->Ajouter(TParametreString::CreateNomme("deux", false));
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(a->Identite(), nullptr);
  // The array does not own its elements or the comparison parameter, so each is destroyed by hand.
  for (TObject* o : *a) Detruire(o);
  Detruire(a);
  Detruire(param);
  std::string octets = static_cast<TMemoryStream*>(f->Flux())->Octets();
  Detruire(f);
  // Dropping the last two bytes makes the read fail near its end, when earlier parts have already
  // been created and need freeing.
  octets.resize(octets.size() - 2);
  auto* l = Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true);
  l->LeverExceptions = true;
  EXPECT_THROW(l->LireObjet(nullptr), EReadError);
  Detruire(l);
}

TEST(Tableaux, Cardinals) {
  TArrayOfCardinal* a = TArrayOfCardinal::CreateAvecTaille(0, 10);
  TArrayOfCardinal* b = TArrayOfCardinal::CreateAvecTaille(0, 10);
  EXPECT_TRUE(a->Egal(*b));
  // Two empty arrays are equal, yet an empty one is not reported as included in another.
  EXPECT_FALSE(a->EstInclusDans(*b));
  a->AjouterTableauNatif({4, 2});
  b->AffecterTableau({2, 3, 4});
  // The values happen to be in order, but loading them does not mark the array as sorted.
  EXPECT_FALSE(b->Trie());
  // Inclusion ignores order: 4 and 2 are both found in {2, 3, 4}.
  EXPECT_TRUE(a->EstInclusDans(*b));
  EXPECT_FALSE(b->EstInclusDans(*a));
  EXPECT_TRUE(b->Contient(3));
  EXPECT_FALSE(a->Egal(*b));
  // Removes from a the values found in b. The 3 that a lacks is simply passed over.
  a->SupprimerTableau(b);
  EXPECT_EQ(a->GetNombreElements(), 0);
  // The result is the index of the last element added, not the number added, which is 3.
  EXPECT_EQ(a->AjouterTableau(b), 2);
  EXPECT_TRUE(a->Egal(*b));
  Detruire(a);
  Detruire(b);

  // The arguments are, in order, duplicates allowed and kept sorted, as the two checks below
  // confirm.
  TArrayOfNumero* n = TArrayOfNumero::Create(false, true);
  EXPECT_FALSE(n->DoublonsAutorises());
  EXPECT_TRUE(n->ToujoursTrie());
  n->AjouterTableauNatif({9, 2, 9});
  EXPECT_EQ(n->VersTableau(), (TCardinalDynArray{2, 9}));
  EXPECT_EQ(n->ClassName(), "TArrayOfNumero");
  Detruire(n);
}

TEST(Tableaux, ElementsThroughParameters) {
  TArrayOfString* a = TArrayOfString::CreateAvecTaille(0, 10);
  auto* p = TParametreString::CreateNomme("", false);
  p->SetValeur("x");
  EXPECT_EQ(a->AjouterParametre(p), 0);
  a->ElementVersParametre(0, p);
  EXPECT_EQ(p->GetValeur(), "x");
  auto* mauvais = TParametreInteger::CreateNomme("", false);
  // A parameter of another value type is refused with an exception, not converted.
  EXPECT_THROW(a->AjouterParametre(mauvais), EInvalidCast);
  int32_t index;
  EXPECT_TRUE(a->ChercherParametre(p, 0, nullptr, index));
  // Returns the number of elements removed.
  EXPECT_EQ(a->RetirerParametre(p), 1);
  Detruire(mauvais);
  Detruire(p);
  Detruire(a);
}

TEST(Tableaux, ArrayClassesAndElementTypesAreLinked) {
  auto meta = TArrayOfCardinal::ReferenceClasse().CompleterMetaInfo();
  auto type = meta.Query<IAvecMetaInfoTypeElements>();
  ASSERT_TRUE(type);
  EXPECT_EQ(type->Lien(), TMethodesCardinal::MetaInfo().get());
  // Completed after the first class on purpose: the element type must keep its link to
  // TArrayOfCardinal, as checked below.
  TArrayOfNumero::ReferenceClasse().CompleterMetaInfo();  // a second class for cardinals
  auto retour = TMethodesCardinal::MetaInfo().Query<IAvecClasseArray>();
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->Lien(), static_cast<IMetaInfo*>(meta.get()));
  auto fabrique = meta.Query<IInstanciateurArray>();
  // The factory takes the capacity first and the growth step second.
  TCustomArray* cree = fabrique->Creer(5, 7);
  EXPECT_EQ(cree->GetTaille(), 5);
  EXPECT_EQ(cree->IncrementTaille, 7);
  Detruire(cree);
}

}  // namespace
}  // namespace vt
