/*
 * Checks associations from keys to values, in which one chosen default value stands for "no pair",
 * so writing it removes the key. The tests follow what comes from that: reuse of freed entries,
 * release of owned objects, and references dropped by interface values. Others check the value
 * index, which orders walks by value and lets a shared object be recognised. Walks pair a first
 * call with a next call and stop when one returns false.
 */
#include "foundation/values/Association.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

// Counts its destructions, to see what an owning association frees.
class TSuivi : public TObject {
  VT_CLASSE(TSuivi, TObject)
 public:
  explicit TSuivi(int* detruits = nullptr) : detruits_(detruits) {}
  ~TSuivi() override {
    // The counter is optional; an object built without one is destroyed uncounted.
    if (detruits_) ++*detruits_;
  }

 private:
  // Borrowed, so the counter must outlive the object.
  int* detruits_;
};

// Lives by its references: the test that creates it never destroys it directly.
class TCompte : public TObjetInterfacable {
  VT_CLASSE(TCompte, TObjetInterfacable)
 public:
  TCompte() : TObjetInterfacable(nullptr, true) {}
};

TEST(Association, DefaultValueMeansNoValue) {
  // The constructor argument is the default, returned for an absent key and taken as a removal
  // when written.
  auto* a = Nouveau<TAssociationCardinalString>(std::string("?"));
  EXPECT_EQ(a->Valeur(1), "?");
  a->Definir(1, "?");  // absent: nothing
  EXPECT_EQ(a->NombreElements(), 0);
  a->Definir(1, "un");
  a->Definir(2, "deux");
  EXPECT_TRUE(a->Contient(1));
  a->Definir(1, "?");
  EXPECT_FALSE(a->Contient(1));
  EXPECT_EQ(a->NombreElements(), 1);
  // The removed entry is the first one reused.
  int32_t alloues = a->NombreAlloues();
  a->Definir(7, "sept");
  EXPECT_EQ(a->NombreAlloues(), alloues);
  Detruire(a);

  auto* classes = Nouveau<TAssociationClasseClasse>();
  // Here the default is the class of TObject rather than null.
  EXPECT_EQ(classes->Valeur(&TSuivi::ReferenceClasse()), &TObject::ReferenceClasse());
  Detruire(classes);
}

TEST(Association, OwnedValuesAreReleasedOnceWhenTheyLeave) {
  int detruits = 0;
  auto* a = Nouveau<TAssociationCardinalObjet>(/*possede*/ true, /*index*/ true);
  auto* partage = Nouveau<TSuivi>(&detruits);
  auto* seul = Nouveau<TSuivi>(&detruits);
  // The same object goes under two keys, so removing one pair must not free it while the other
  // remains.
  a->Definir(1, partage);
  a->Definir(2, partage);
  a->Definir(3, seul);
  a->Definir(3, seul);  // equal: nothing happens
  a->Definir(1, nullptr);
  EXPECT_EQ(detruits, 0);  // still held under key 2
  auto* remplacant = Nouveau<TSuivi>(&detruits);
  a->Definir(3, remplacant);  // a replaced value is not released
  EXPECT_EQ(detruits, 0);
  // Replaced under key 3, this object no longer belongs to the association and the test must
  // destroy it. That adds one to the counter, hence the reset on the next line.
  Detruire(seul);
  detruits = 0;
  a->Definir(2, partage);
  // Keys 2 and 4 now share one object, so emptying meets it twice but may free it only once.
  a->Definir(4, partage);
  a->Vider();
  EXPECT_EQ(detruits, 2);  // partage and remplacant, once each
  EXPECT_EQ(a->NombreElements(), 0);
  a->Definir(5, Nouveau<TSuivi>(&detruits));
  Detruire(a);  // destruction empties the association
  // The count carries on from 2, with one more for the object under key 5.
  EXPECT_EQ(detruits, 3);

  // Without the value index every removed pair releases its value.
  auto* sansIndex = Nouveau<TAssociationStringObject>(true, false);
  sansIndex->Definir("a", Nouveau<TSuivi>(&detruits));
  sansIndex->Definir("b", Nouveau<TSuivi>(&detruits));
  EXPECT_EQ(sansIndex->SupprimerCle("a"), 1);
  EXPECT_EQ(detruits, 4);
  // Taken before freeing at zero is switched on, so a reference is already held then. The reset
  // ends the association, which is why no Detruire follows.
  IPtr<IInterface> reference(sansIndex->Identite());
  sansIndex->DefinirLibererAZero(true);
  reference.reset();  // freed with its last reference
  EXPECT_EQ(detruits, 5);
}

TEST(Association, InterfaceValuesHoldTheirReference) {
  IPtr<TAssociationGuidInterface> a;
  auto* assoc = Nouveau<TAssociationGuidInterface>();
  auto* objet = Nouveau<TCompte>();
  constexpr TGUID g1 = GuidDe("{11111111-0000-0000-0000-000000000000}");
  assoc->Definir(g1, IPtr<IInterface>(objet->Identite()));
  // The temporary pointer died with the previous statement; the one reference left is the
  // association's.
  EXPECT_EQ(objet->CompteReferences(), 1);
  EXPECT_EQ(assoc->Valeur(g1).get(), objet->Identite());
  EXPECT_EQ(assoc->CleA(0), g1);
  // Null is the default for interfaces, so this removes the pair. The object must not be touched
  // afterwards.
  assoc->Definir(g1, nullptr);  // the last reference goes: the object is freed
  EXPECT_FALSE(assoc->Contient(g1));
  Detruire(assoc);
}

TEST(Association, MultiAssociationCountsKeysNotPairs) {
  // Default value 0, with the value index that the walks by value below rely on.
  auto* a = Nouveau<TMultiAssociationCardinalCardinal>(0u, true);
  a->Definir(1, 30, true);
  a->Definir(1, 10, true);
  a->Definir(1, 10, true);  // present: nothing
  a->Definir(2, 20, true);
  a->Definir(1, 20, true);
  // Four pairs are stored, (1,10), (1,20), (1,30) and (2,20), but they have only two keys.
  EXPECT_EQ(a->NombreElements(), 2);
  EXPECT_EQ(a->Valeur(1), 10u);  // the key's first pair in value order

  std::vector<uint32_t> valeurs;
  uint32_t v;
  for (bool ok = a->PremiereValeurDeCle(1, v); ok; ok = a->ValeurSuivanteDeCle(1, v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{10, 20, 30}));

  std::vector<uint32_t> cles;
  uint32_t k;
  for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 2}));

  valeurs.clear();
  for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{10, 20, 30}));  // 20 once

  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (bool ok = a->PremierCoupleParValeur(k, v); ok; ok = a->CoupleSuivantParValeur(k, v)) paires.emplace_back(k, v);
  // Ordered by value, then by key: 20 appears twice, under key 1 before key 2.
  EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}, {1, 20}, {2, 20}, {1, 30}}));

  // False as last argument removes just this pair, leaving 10 and 30 for SupprimerCle to count.
  a->Definir(1, 20, false);
  EXPECT_EQ(a->SupprimerCle(1), 2);
  EXPECT_EQ(a->SupprimerCle(1), 0);
  a->Definir(2, 0, true);  // the default value removes every pair of the key
  EXPECT_EQ(a->NombreElements(), 0);
  Detruire(a);
}

TEST(Association, ChangingAValueReordersTheValueIndex) {
  auto* a = Nouveau<TAssociationCardinalCardinal>(0u, true);
  a->Definir(1, 50);
  a->Definir(2, 40);
  a->Definir(1, 30);
  uint32_t k, v;
  std::vector<uint32_t> cles;
  for (bool ok = a->PremierCoupleParValeur(k, v); ok; ok = a->CoupleSuivantParValeur(k, v)) cles.push_back(k);
  // Key 1 went from 50 to 30 and now precedes key 2 at 40; an index still holding 50 would give 2,
  // 1.
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(a->ExisteCouple([](uint32_t cle, uint32_t valeur) { return cle == 2 && valeur == 40; }));
  EXPECT_FALSE(a->ExisteCouple([](uint32_t, uint32_t valeur) { return valeur == 50; }));
  Detruire(a);
}

TEST(Association, DeferredRemovalDuringAWalk) {
  auto* a = Nouveau<TAssociationCardinalObjet>();
  // These live on the stack, so the association must not own its values.
  TObject x, y;
  a->Definir(1, &x);
  a->Definir(2, &y);
  a->Definir(3, &x);
  uint32_t k;
  TObject* v;
  // Pairs are only noted during the walk and leave in AppliquerSuppressionsDifferees, so the walk
  // never steps from a pair that has just gone.
  for (bool ok = a->PremierCouple(k, v); ok; ok = a->CoupleSuivant(k, v))
    if (v == &x) a->DifererSuppression(k, v);
  a->DifererSuppression(9, &x);  // absent: nothing
  // Keys 1 and 3 held x; the request for absent key 9 does not count.
  EXPECT_EQ(a->AppliquerSuppressionsDifferees(), 2);
  EXPECT_EQ(a->NombreElements(), 1);
  EXPECT_EQ(a->Valeur(2), &y);
  Detruire(a);
}

TEST(Association, WeekDomains) {
  auto* a = Nouveau<TAssociationCardinalDomaine>();
  TypeDomaineHebdomadaire r;
  a->AjouterDomaine(1, TypeDomaineHebdomadaire::Plage(1, 3), r);
  a->AjouterDomaine(1, TypeDomaineHebdomadaire::Plage(5, 5), r);
  a->AjouterDomaine(2, TypeDomaineHebdomadaire::Plage(2, 2), r);
  // Each call rewrites r: nothing of key 1's weeks remains in it.
  EXPECT_EQ(r, TypeDomaineHebdomadaire::Plage(2, 2));
  // Week n is bit n of the mask, so adding week 5 to weeks 1 to 3 sets bit 5.
  EXPECT_EQ(a->Valeur(1).Semaines(), TypeDomaineHebdomadaire::Plage(1, 3).Semaines() | (1ull << 5));
  // Applies to all keys. Key 2 is left with an empty domain, which is the default, so its pair
  // disappears; key 1 only loses week 2.
  a->RetirerDomaine(TypeDomaineHebdomadaire::Plage(2, 2));
  EXPECT_FALSE(a->Contient(2));
  EXPECT_TRUE(a->Valeur(2).EstVide());
  EXPECT_FALSE(a->Valeur(1).Contient(2));
  EXPECT_TRUE(a->Valeur(1).Contient(1));
  Detruire(a);
}

}  // namespace
}  // namespace vt
