/*
 * Exercises the table functions, where one typed pointer serves both as the handle of a table and
 * as the buffer of its current record. The usual path is to fill fields through the pointer, call
 * a function, then check its result, XiStatut, the current record number and the buffer. The
 * fixture declares its two indexes right after creating the table and before any record goes in.
 * The last test builds its own tables and checks many kinds of index keys against a map model
 * under random changes and rollbacks.
 */
#include "database/xi/Xi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "foundation/object/ChaineCourte.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {
namespace {

#pragma pack(push, 1)
// Packed to 4 + 16 + 1 = 21 bytes, which the store reports as 22.
struct TypeArticleEssai {
  uint32_t code;
  TypeChaineCourte<15> nom;
  uint8_t rempli;  // odd size: the store rounds it up
};
#pragma pack(pop)

using Numeros = std::vector<uint32_t>;

// A table as table units declare theirs: a typed pointer that is the handle,
// a unique index 1 on the code and a non-unique index 2 on the name.
class Curseur : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table must exist before the declarations, since the key fields are named by their
    // addresses inside its buffer. The last argument allows two indexes, numbered 1 and 2.
    XiCreer(Essai, 0, sizeof(TypeArticleEssai), 2);
    XiDeclarerIndex(Essai, 1, 1, true);
    XiDeclarerChampIndex(Essai, 1, 1, &Essai->code, 4, ComparerCardinal);
    XiDeclarerIndex(Essai, 2, 1, false);
    XiDeclarerChampIndex(Essai, 2, 1, &Essai->nom, sizeof Essai->nom, ComparerChainesCourtesSansCasse);
  }
  void TearDown() override { XiDetruire(Essai); }

  // Goes through the table's buffer, so the new record becomes the current one and the previous
  // buffer content is lost. Returns the number it received.
  uint32_t Ajouter(uint32_t code, const char* nom) {
    Essai->code = code;
    Essai->nom.Definir(nom);
    EXPECT_TRUE(XiAjouter(Essai)) << code;
    return XiArticleCourant(Essai);
  }
  // Codes 10, 20, 30, 40 with names Martin, dupont, Durand, DUPONT.
  void Remplir() {
    // On an empty table the insertion order gives 30, 10, 40 and 20 the numbers 1 to 4. Many
    // expected values below depend on it.
    Ajouter(30, "Durand");
    Ajouter(10, "Martin");
    Ajouter(40, "DUPONT");
    Ajouter(20, "dupont");
  }
  // Reads the codes from the buffer as each move loads a record; index 0 is the creation order.
  // The walk ends past the last record, so afterwards there is no current record and the buffer is
  // empty.
  Numeros Parcours(int32_t index) {
    Numeros vus;
    for (bool ok = XiPremier(Essai, index); ok; ok = XiSuivant(Essai, index)) vus.push_back(Essai->code);
    return vus;
  }
  bool TamponVide() const {
    static const TypeArticleEssai zero{};
    return std::memcmp(Essai, &zero, sizeof zero) == 0;
  }

  TypeArticleEssai* Essai = nullptr;
};

TEST_F(Curseur, EmptyTableLoadsNothingAndClearsTheBuffer) {
  EXPECT_EQ(XiTailleArticle(Essai), 22u);
  // A non-zero value is put in the buffer first, so that the clearing by the failed move can be
  // seen.
  Essai->code = 99;
  EXPECT_FALSE(XiPremier(Essai, 1));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiArticleCourant(Essai), 0u);
  EXPECT_TRUE(TamponVide());
  // Without a current record there is nothing to delete, and the status gives the invalid deletion
  // code.
  EXPECT_FALSE(XiSupprimer(Essai));
  EXPECT_EQ(XiStatut, CodeXiSuppressionInvalide);
}

TEST_F(Curseur, SearchAnswersExactNextGreaterOrNone) {
  Remplir();
  struct Cas {
    uint32_t cle;
    uint32_t rang;
    int32_t statut;
    uint32_t trouve;  // code loaded, 0 for none
  };
  // The result is the rank where the key belongs and the status tells how it was met: 1 for an
  // exact match, 2 for the next greater key, 0 for none. Key 25 falls between 20 and 30, so rank 3
  // is loaded; 99 is beyond all four and gives rank 5 with an empty buffer.
  const Cas cas[] = {{20, 2, 1, 20}, {25, 3, 2, 30}, {0, 1, 2, 10}, {99, 5, 0, 0}};
  for (const auto& c : cas) {
    *Essai = TypeArticleEssai{};
    Essai->code = c.cle;
    EXPECT_EQ(XiChercher(Essai, 1), c.rang) << c.cle;
    EXPECT_EQ(XiStatut, c.statut) << c.cle;
    EXPECT_EQ(Essai->code, c.trouve) << c.cle;
    EXPECT_EQ(XiArticleCourant(Essai) != 0, c.trouve != 0) << c.cle;
  }
  // Names compare without case: the first of the equal names by number.
  Essai->nom.Definir("Dupont");
  // DUPONT is record 3 and dupont is record 4. They are equal to this index, so the search stops
  // on 3, whose code is 40.
  XiChercher(Essai, 2);
  EXPECT_EQ(XiStatut, 1);
  EXPECT_EQ(Essai->code, 40u);
}

TEST_F(Curseur, MovesWrapThroughNoCurrentRecord) {
  Remplir();
  EXPECT_EQ(Parcours(1), Numeros({10, 20, 30, 40}));
  EXPECT_EQ(Parcours(2), Numeros({40, 20, 30, 10}));  // Dupont twice, by number
  EXPECT_EQ(Parcours(0), Numeros({30, 10, 40, 20}));

  XiDernier(Essai, 1);
  // Moving past the last record leaves no current one, and the next move in the same direction
  // starts again at the first. Going backwards from the first record works the same way and leads
  // to the last.
  EXPECT_FALSE(XiSuivant(Essai, 1));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiArticleCourant(Essai), 0u);
  EXPECT_TRUE(XiSuivant(Essai, 1));
  EXPECT_EQ(Essai->code, 10u);

  EXPECT_FALSE(XiPrecedent(Essai, 1));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_TRUE(XiPrecedent(Essai, 1));
  EXPECT_EQ(Essai->code, 40u);
  EXPECT_TRUE(XiPrecedent(Essai, 1));
  EXPECT_EQ(Essai->code, 30u);
  EXPECT_EQ(XiRang(Essai, 1), 3u);
  // In creation order, code 30 is record 1 and has rank 1, although it stands third by code.
  EXPECT_EQ(XiRang(Essai, 0), 1u);
}

TEST_F(Curseur, PositionStackReloadsOrReportsTheDeletedRecord) {
  Remplir();
  XiLire(Essai, 2);
  XiEmpiler(Essai);
  XiLire(Essai, 3);
  XiEmpiler(Essai);
  XiPremier(Essai, 2);
  EXPECT_TRUE(XiDepiler(Essai));
  EXPECT_EQ(XiArticleCourant(Essai), 3u);

  XiPremier(Essai, 1);
  // Record 2 is still on the stack when it is deleted. Popping it takes the entry off but reports
  // false and clears both the position and the buffer.
  EXPECT_TRUE(XiSupprimerArticle(Essai, 2));
  EXPECT_FALSE(XiDepiler(Essai));
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiArticleCourant(Essai), 0u);
  EXPECT_TRUE(TamponVide());
  EXPECT_FALSE(XiDepiler(Essai));  // empty stack: nothing changes

  TypePile pile;
  // The push returns the depth before it, 0 for the first entry.
  for (uint32_t n = 1; n <= 11; ++n) EXPECT_EQ(PileEmpiler(pile, n), n - 1);
  EXPECT_EQ(pile.elements.size(), 16u);  // 10, then 10 + 5 + 1
  EXPECT_EQ(PileDepiler(pile), 11u);
}

TEST_F(Curseur, RefusedChangesKeepStoreAndBuffer) {
  Remplir();
  XiLire(Essai, 1);  // code 30
  // Code 10 belongs to record 2, so the unique index refuses the change. Reading record 1 into a
  // second buffer then shows that the store still holds 30.
  Essai->code = 10;
  EXPECT_FALSE(XiModifier(Essai));
  EXPECT_EQ(XiStatut, CodeXiModificationRefusee);
  EXPECT_EQ(ObjetXi(Essai).IndexRefus()->Numero(), 1);
  EXPECT_EQ(Essai->code, 10u);  // the refused content stays in the buffer
  TypeArticleEssai lu;
  XiLireDans(Essai, 1, &lu);
  EXPECT_EQ(lu.code, 30u);

  Essai->code = 20;
  EXPECT_FALSE(XiAjouter(Essai));
  EXPECT_EQ(XiStatut, CodeXiAjoutRefuse);
  // A refused insertion does not move the position: record 1 stays current.
  EXPECT_EQ(XiArticleCourant(Essai), 1u);

  // A change through another buffer reaches the current buffer.
  lu.code = 35;
  EXPECT_TRUE(XiModifierArticle(Essai, 1, &lu));
  EXPECT_EQ(XiStatut, CodeXiReussi);
  EXPECT_EQ(Essai->code, 35u);
  // Record 1 now holds 35 itself, so inserting the same content again is refused with 0.
  EXPECT_EQ(XiAjouterDepuis(Essai, &lu), 0u);
  lu.code = 50;
  EXPECT_EQ(XiAjouterDepuis(Essai, &lu), 5u);
  EXPECT_EQ(XiStatut, CodeXiAjoute);
  // Inserting from another buffer gives out number 5 but leaves the current record alone, unlike
  // XiAjouter.
  EXPECT_EQ(XiArticleCourant(Essai), 1u);
}

TEST_F(Curseur, CallerBuffersAndEqualKeys) {
  Remplir();
  TypeArticleEssai lu;
  // Filled with ones so that a read which fails can be seen to zero the caller's buffer.
  std::memset(static_cast<void*>(&lu), 0xFF, sizeof lu);
  EXPECT_FALSE(XiLireDans(Essai, 9, &lu));
  EXPECT_EQ(lu.code, 0u);
  EXPECT_EQ(XiLireRang(Essai, 1, 4, &lu), 3u);
  EXPECT_EQ(lu.code, 40u);
  EXPECT_EQ(XiLireRang(Essai, 1, 5, &lu), 0u);

  uint8_t octets[32];
  std::memset(octets, 0xFF, sizeof octets);
  // The buffer is 32 bytes and the record 22. The remainder is zeroed too, as the last byte shows.
  EXPECT_TRUE(XiLireOctets(Essai, 2, octets, sizeof octets));  // more than a record
  uint32_t code;
  std::memcpy(&code, octets, 4);
  EXPECT_EQ(code, 10u);
  EXPECT_EQ(octets[31], 0);

  TypeArticleEssai cle{};
  cle.nom.Definir("DuPont");
  TListeCardinal egaux;
  XiListerEgaux(Essai, 2, &cle, egaux);
  EXPECT_EQ(egaux.ToArray(), Numeros({3, 4}));
  EXPECT_EQ(XiTrouverEgal(Essai, 2, &cle), 3u);
  // The same variable gives the key and receives the record found, so it holds DUPONT with code 40
  // afterwards. On a miss it is left as it was, whereas XiLireDans clears its buffer.
  EXPECT_EQ(XiChercherEgal(Essai, 2, &cle), 3u);
  EXPECT_EQ(cle.code, 40u);
  cle.nom.Definir("Dupond");
  EXPECT_EQ(XiChercherEgal(Essai, 2, &cle), 0u);
  EXPECT_EQ(cle.code, 40u);  // untouched

  // The pair of calls are inverses: record 4 has code 20, which is rank 2 by code, and rank 2
  // leads back to record 4.
  EXPECT_EQ(XiRangArticle(Essai, 4, 1), 2u);
  EXPECT_EQ(XiArticleDeRang(Essai, 2, 1), 4u);
  TEnsembleCardinal rangs;
  // Durand and Martin stand at ranks 3 and 4 by name. Number 9 does not exist and adds no rank.
  XiRangsArticles(Essai, 2, {1, 2, 9}, rangs);
  EXPECT_EQ(rangs.ToArray(), Numeros({3, 4}));
  // An undeclared index reads as empty.
  EXPECT_EQ(XiRangArticle(Essai, 4, 3), 0u);
  EXPECT_EQ(XiArticleDeRang(Essai, 1, 3), 0u);
  EXPECT_FALSE(XiPremier(Essai, 3));
}

// Notes the code and then deletes the current record from inside the walk. Returning false lets
// the walk go on; true would stop it.
bool Visiter(void* argument) {
  auto* t = static_cast<std::pair<TypeArticleEssai*, Numeros>*>(argument);
  t->second.push_back(t->first->code);
  XiSupprimer(t->first);
  return false;
}
// Filter for the walk, true for codes divisible by 20. Its argument is the address of the table
// pointer, so it reads whichever record is loaded in the buffer.
bool CodePair(void* argument) { return (*static_cast<TypeArticleEssai**>(argument))->code % 20 == 0; }

TEST_F(Curseur, WalksListFirstSoActionsMayChangeTheTable) {
  Remplir();
  std::pair<TypeArticleEssai*, Numeros> visite{Essai, {}};
  // The filter passes 20 and 40, which are deleted as they are visited, leaving two records. The
  // result is false because no action asked to stop.
  EXPECT_FALSE(XiParcourir(Essai, 1, Visiter, &visite, CodePair, &Essai, false));
  EXPECT_EQ(visite.second, Numeros({20, 40}));
  EXPECT_EQ(XiNombre(Essai), 2u);

  Ajouter(50, "Zola");
  visite.second.clear();
  EXPECT_FALSE(XiParcourir(Essai, 2, Visiter, &visite, nullptr, nullptr, false));
  // By name the records left are Durand, Martin and Zola; each is visited even though the one
  // before it has just been deleted.
  EXPECT_EQ(visite.second, Numeros({30, 10, 50}));
  EXPECT_EQ(XiNombre(Essai), 0u);

  // Stopping, and the position put back.
  Remplir();
  XiLire(Essai, 3);
  Numeros vus;
  TypeMethodeXi action = [&](void*) {
    vus.push_back(Essai->code);
    return Essai->code == 20;
  };
  // The action returns true at 20, so the walk stops there and reports true. The last argument
  // asks for the earlier position back, here record 3.
  EXPECT_TRUE(XiParcourirMethode(Essai, 1, action, nullptr, {}, nullptr, true));
  EXPECT_EQ(vus, Numeros({10, 20}));
  EXPECT_EQ(XiArticleCourant(Essai), 3u);
  // With no table the action must not run: it would read through a null argument.
  EXPECT_FALSE(XiParcourir(nullptr, 1, Visiter, nullptr, nullptr, nullptr, true));
}

TEST_F(Curseur, CursorSurvivesChangesBehindItAndEndsWhenItsRecordGoes) {
  Remplir();
  TypeCurseurXi c;
  XiCurseurPremier(c, Essai, 1);
  TypeArticleEssai lu;
  Numeros vus;
  while (XiCurseurSuivantLire(c, &lu)) {
    vus.push_back(lu.code);
    if (lu.code == 20) {
      // Ajouter moves the table's own position and overwrites its buffer, but the cursor keeps its
      // place apart from both. Code 5 sorts before 20 and is not seen; 35 is met in its turn.
      Ajouter(5, "Avant");   // behind the cursor
      Ajouter(35, "Apres");  // ahead of it
    }
  }
  EXPECT_EQ(vus, Numeros({10, 20, 30, 35, 40}));
  EXPECT_EQ(lu.code, 0u);
  EXPECT_FALSE(XiCurseurSuivant(c));

  TypeArticleEssai cle{};
  cle.code = 25;
  // Placed by key, the cursor starts before the first record not below 25, so the next step yields
  // 30.
  XiCurseurChercher(c, Essai, 1, &cle);
  const void* adresse = nullptr;
  ASSERT_TRUE(XiCurseurSuivantArticle(c, adresse));
  EXPECT_EQ(static_cast<const TypeArticleEssai*>(adresse)->code, 30u);
  // Counting the two late insertions, the codes up to here are 5, 10, 20 and 30, hence rank 4.
  EXPECT_EQ(XiCurseurRang(c, 1), 4u);
  // The cursor depends on its record to find the next one. Once that is deleted the rank reads 0,
  // and the next step fails and sets the address to null.
  XiSupprimerArticle(Essai, c.article);
  EXPECT_EQ(XiCurseurRang(c, 1), 0u);
  EXPECT_FALSE(XiCurseurSuivantArticle(c, adresse));
  EXPECT_EQ(adresse, nullptr);
}

TEST_F(Curseur, RollbackReloadsTheCurrentRecord) {
  Remplir();
  XiLire(Essai, 2);
  TypeTransactionXi t = XiDebutTransaction(Essai);
  Essai->code = 15;
  Essai->nom.Definir("Changé");
  EXPECT_TRUE(XiModifier(Essai));
  // The rollback takes the handle by reference and sets it to null, then the buffer shows the
  // restored record 2 and not the abandoned edit.
  XiAnnulerTransaction(t);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(Essai->code, 10u);
  EXPECT_EQ(Essai->nom.Texte(), "Martin");

  t = XiDebutTransaction(Essai);
  uint32_t nouveau = Ajouter(60, "Nouveau");
  EXPECT_EQ(XiArticleCourant(Essai), nouveau);
  // The current record was inserted by this transaction and vanishes with it, so no position is
  // left to reload.
  XiAnnulerTransaction(t);
  EXPECT_EQ(XiArticleCourant(Essai), 0u);
  EXPECT_TRUE(TamponVide());
  EXPECT_EQ(Parcours(1), Numeros({10, 20, 30, 40}));

  t = XiDebutTransaction(Essai);
  Ajouter(60, "Nouveau");
  XiValiderTransaction(t);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(Parcours(1), Numeros({10, 20, 30, 40, 60}));
}

TEST_F(Curseur, DuplicateIsAnIndependentTable) {
  Remplir();
  XiLire(Essai, 1);
  XiEmpiler(Essai);
  TypeArticleEssai* copie = nullptr;
  XiDupliquer(Essai, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(XiStatut, 0);
  EXPECT_EQ(XiArticleCourant(copie), 0u);
  EXPECT_EQ(copie->code, 0u);
  // The duplicate starts without a current record but has its own copy of the position stack, so
  // popping finds record 1 pushed on the source.
  EXPECT_TRUE(XiDepiler(copie));
  EXPECT_EQ(copie->code, 30u);

  copie->code = 5;
  EXPECT_TRUE(XiAjouter(copie));
  EXPECT_EQ(XiNombre(copie), 5u);
  EXPECT_EQ(XiNombre(Essai), 4u);
  EXPECT_TRUE(XiPremier(copie, 1));
  EXPECT_EQ(copie->code, 5u);
  XiDetruire(copie);
  EXPECT_EQ(copie, nullptr);

  // Starts from a non-null pointer to show that duplicating no table resets the target.
  void* rien = Essai;
  XiDupliquer(nullptr, rien);
  EXPECT_EQ(rien, nullptr);
  EXPECT_EQ(XiNombre(nullptr), 0u);
  EXPECT_EQ(XiTailleArticle(nullptr), 0u);
  EXPECT_FALSE(XiDepiler(nullptr));
  XiEmpiler(nullptr);
}

TEST_F(Curseur, DeclarationsOutsideTheTableAreRefused) {
  EXPECT_THROW(XiDeclarerIndex(Essai, 3, 1, false), ERangeError);
  EXPECT_THROW(XiDeclarerIndex(Essai, 1, 1, false), ERangeError);  // already declared
  // The field rempli is a single byte at offset 20, so four bytes from there would run past the
  // 22-byte record.
  EXPECT_THROW(XiDeclarerChampIndex(Essai, 1, 1, &Essai->rempli, 4, ComparerCardinal), ERangeError);
  // Index 1 was declared with one field, so there is no field number 2.
  EXPECT_THROW(XiDeclarerChampIndex(Essai, 1, 2, &Essai->code, 4, ComparerCardinal), ERangeError);
}

TEST_F(Curseur, StatusWordBelongsToItsThread) {
  Remplir();
  XiLire(Essai, 1);
  EXPECT_EQ(XiStatut, 1);
  int32_t vuAilleurs = -99;
  std::thread([&] {
    vuAilleurs = XiStatut;
    XiStatut = 7;
  }).join();
  // The new thread starts with 0, whatever this one holds, and the 7 it writes is not seen here.
  // The join comes first, so the value is complete when read.
  EXPECT_EQ(vuAilleurs, 0);
  EXPECT_EQ(XiStatut, 1);
}

// Field indexes of every kind of key, searched by its bytes or through its
// comparisons, against the comparisons themselves: walk order, lower bounds
// of searches, refusals of a unique index, and rollback, through insertions,
// deletions and changes inside and outside the key, down to a single byte
// beside a key field in the same word.
#pragma pack(push, 1)
struct TypeArticleCles {
  int32_t entier;
  uint32_t cardinal;
  uint8_t octet;
  uint8_t octets[3];
  uint32_t tableau[2];
  TypeChaineCourte<7> nom;
  uint32_t hors;  // in no key
};
#pragma pack(pop)

// Each list of fields is tried with a non-unique and a unique index, over 600 random steps. The
// store must agree with a plain map and with the comparison functions called directly.
TEST(IndexChamps, EveryKindOfKeyKeepsTheOrderOfItsComparisons) {
  struct Champ {
    size_t decalage;
    uint32_t longueur;
    TFonctionComparaisonCle comparer;
  };
  const Champ entier{offsetof(TypeArticleCles, entier), 4, ComparerInteger};
  const Champ cardinal{offsetof(TypeArticleCles, cardinal), 4, ComparerCardinal};
  const Champ cardinalInverse{offsetof(TypeArticleCles, cardinal), 4, ComparerCardinalDecroissant};
  // Declared narrower than the number its comparison reads whole.
  const Champ cardinalEtroit{offsetof(TypeArticleCles, cardinal), 2, ComparerCardinal};
  const Champ octet{offsetof(TypeArticleCles, octet), 1, ComparerByte};
  const Champ octetInverse{offsetof(TypeArticleCles, octet), 1, ComparerByteDecroissant};
  const Champ octets{offsetof(TypeArticleCles, octets), 3, ComparerOctets};
  const Champ octetsInverses{offsetof(TypeArticleCles, octets), 3, ComparerOctetsDecroissant};
  const Champ tableau{offsetof(TypeArticleCles, tableau), 8, ComparerTableauxCardinal};
  const Champ nom{offsetof(TypeArticleCles, nom), sizeof(TypeChaineCourte<7>), ComparerChainesCourtesSansCasse};
  const std::vector<std::vector<Champ>> cas = {
      {entier}, {cardinal}, {cardinalInverse}, {octet}, {octetInverse}, {octets}, {octetsInverses}, {tableau},
      {octetInverse, entier, cardinal},  // fields out of record order
      {entier, octet, octets},           // fields side by side
      {cardinal, nom},                   // a key that is not all bytes
      {octet, nom},                      // a name changed in case only is the same key
      {cardinalEtroit, nom},             // a number declared narrower, before another field
      {nom, cardinalEtroit},             // and last in the key
  };
  const char* noms[] = {"a", "B", "b", "c", "Ab"};
  for (size_t k = 0; k < cas.size(); ++k)
    for (bool unique : {false, true}) {
      SCOPED_TRACE(testing::Message() << "cas " << k << (unique ? " unique" : ""));
      TypeArticleCles* t = nullptr;
      XiCreer(t, 0, sizeof(TypeArticleCles), 1);
      XiDeclarerIndex(t, 1, uint32_t(cas[k].size()), unique);
      for (size_t c = 0; c < cas[k].size(); ++c)
        XiDeclarerChampIndex(t, 1, uint32_t(c + 1), reinterpret_cast<uint8_t*>(t) + cas[k][c].decalage,
                             cas[k][c].longueur, cas[k][c].comparer);
      // Compares field by field in declaration order. The first difference decides, and 0 means an
      // equal key even if other bytes of the records differ.
      auto comparer = [&](const TypeArticleCles& a, const TypeArticleCles& b) {
        for (const Champ& c : cas[k])
          if (int32_t r = c.comparer(reinterpret_cast<const uint8_t*>(&a) + c.decalage,
                                     reinterpret_cast<const uint8_t*>(&b) + c.decalage, c.longueur))
            return r;
        return 0;
      };
      // A fixed seed for each combination of case and uniqueness, so a failure can be repeated.
      std::mt19937 alea(uint32_t(k * 2 + unique));
      // Few values, so that keys are often equal; numbers across their signs and bytes.
      auto au = [&](uint32_t n) { return uint32_t(alea() % n); };
      auto tirer = [&] {
        TypeArticleCles a{};
        // Values at byte and sign boundaries: 0x7FFFFFFF and 0x80000000 are neighbours as unsigned
        // numbers but the largest and smallest as signed ones. Cut to one byte, 256 becomes 0.
        const uint32_t grands[] = {0, 1, 255, 256, 65536, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        a.entier = int32_t(grands[au(8)]);
        a.cardinal = grands[au(8)];
        a.octet = uint8_t(grands[au(4)]);
        for (auto& o : a.octets) o = uint8_t(au(3) * 127);
        a.tableau[0] = grands[au(3)];
        a.tableau[1] = grands[au(8)];
        a.nom.Definir(noms[au(5)]);
        a.hors = alea();
        return a;
      };
      std::map<uint32_t, TypeArticleCles> modele;
      // An ASSERT that fails in here leaves this lambda only; the test records the failure and
      // continues with its steps.
      auto verifier = [&] {
        std::vector<uint32_t> attendus;
        for (const auto& [n, a] : modele) attendus.push_back(n);
        // The numbers come from the map in ascending order and the sort is stable, so equal keys
        // stay in number order, as the index must list them.
        std::stable_sort(attendus.begin(), attendus.end(),
                         [&](uint32_t a, uint32_t b) { return comparer(modele[a], modele[b]) < 0; });
        std::vector<uint32_t> vus;
        TypeArticleCles lu{};
        for (uint32_t rang = 1; XiLireRang(t, 1, rang, &lu) != 0; ++rang) vus.push_back(XiArticleDeRang(t, rang, 1));
        ASSERT_EQ(vus, attendus);
        for (int essai = 0; essai < 8; ++essai) {
          const TypeArticleCles cle = tirer();
          uint32_t avant = 0;
          // Counts the records strictly below the key. A search must answer one more, also when
          // the key is absent: above all n records it gives n + 1.
          for (const auto& [n, a] : modele) avant += comparer(a, cle) < 0;
          std::memcpy(t, &cle, sizeof cle);
          ASSERT_EQ(XiChercher(t, 1), avant + 1);
        }
      };
      // Looks for an equal key in any record but the given one. Numbers start at 1, so 0 excludes
      // nothing and suits an insertion.
      auto doublon = [&](const TypeArticleCles& a, uint32_t sauf) {
        for (const auto& [n, b] : modele)
          if (n != sauf && comparer(a, b) == 0) return true;
        return false;
      };
      std::map<uint32_t, TypeArticleCles> sauve;
      TypeTransactionXi transaction = nullptr;
      for (int pas = 0; pas < 600; ++pas) {
        const uint32_t choix = au(20);
        // Of twenty draws, nine insert, six modify, three delete and two open or roll back a
        // transaction. With no records, the draws for modifying and deleting go to the transaction
        // branch too.
        if (choix < 9) {
          const TypeArticleCles a = tirer();
          const uint32_t n = XiAjouterDepuis(t, &a);
          ASSERT_EQ(n == 0, unique && doublon(a, 0));
          if (n != 0) modele[n] = a;
        } else if (choix < 15 && !modele.empty()) {
          auto i = modele.begin();
          std::advance(i, au(uint32_t(modele.size())));
          // Starts from the stored content, so a small edit leaves the other bytes equal. The
          // index has to notice by itself whether the key has changed.
          TypeArticleCles a = i->second;
          // A change outside the key, of one byte anywhere, or of the whole record.
          if (const uint32_t genre = au(3); genre == 0) a.hors = alea();
          else if (genre == 1) reinterpret_cast<uint8_t*>(&a)[au(sizeof a)] ^= uint8_t(1u << au(8));
          else a = tirer();
          const bool fait = XiModifierArticle(t, i->first, &a);
          ASSERT_EQ(fait, !(unique && doublon(a, i->first)));
          if (fait) i->second = a;
        } else if (choix < 18 && !modele.empty()) {
          auto i = modele.begin();
          std::advance(i, au(uint32_t(modele.size())));
          ASSERT_TRUE(XiSupprimerArticle(t, i->first));
          modele.erase(i);
        } else if (transaction == nullptr) {
          transaction = XiDebutTransaction(t);
          // One saved copy is enough, because a second transaction is not begun while this one is
          // open.
          sauve = modele;
        } else {
          // Also resets the handle to null, which lets a later step begin a new transaction.
          XiAnnulerTransaction(transaction);
          modele = sauve;
        }
        // Not read before many records wait: their first placing is one sort.
        if (pas >= 200 && pas % 50 == 49) verifier();
      }
      verifier();
      // A transaction may still be open after the last step; it is closed before the table is
      // destroyed.
      if (transaction != nullptr) XiValiderTransaction(transaction);
      XiDetruire(t);
    }
}

}  // namespace
}  // namespace vt
