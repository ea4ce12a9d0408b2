/*
 * Checks lists of unsigned indices kept ascending and without repeats, with storage that grows and
 * shrinks in steps of 5. Positions count from 1, and a failed search gives the place where the
 * value would go. The helpers De and Valeurs turn arrays into lists and back, so that the set
 * operations, comparisons and walks can be checked as plain arrays.
 */
#include "foundation/values/Indices.h"

#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "foundation/values/Tableaux.h"

namespace vt {
namespace {

// Callers pass strictly ascending values, the order the lists keep.
TypeIndices De(TCardinalDynArray valeurs) {
  TypeIndices r;
  InitialiserIndicesDepuisTableau(r, valeurs);
  return r;
}
TCardinalDynArray Valeurs(const TypeIndices& i) {
  TCardinalDynArray t;
  IndicesVersTableau(i, t);
  return t;
}

TEST(Indices, AddKeepsOrderAndCapacityMovesBy5) {
  TypeIndices i;
  InitialiserIndices(i);
  EXPECT_EQ(i.Capacite, 5u);
  const bool attendus[] = {true, true, true, false};
  const uint32_t ajouts[] = {3, 1, 2, 2};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(AjouterIndice(i, ajouts[k]), attendus[k]);
  EXPECT_EQ(Valeurs(i), (TCardinalDynArray{1, 2, 3}));
  AjouterIndice(i, 4);
  AjouterIndice(i, 5);
  // Five values fill the block exactly; only the sixth needs another step, and removing it gives
  // that step back.
  EXPECT_EQ(i.Capacite, 5u);
  AjouterIndice(i, 6);
  EXPECT_EQ(i.Capacite, 10u);
  EXPECT_TRUE(SupprimerIndice(i, 6));
  EXPECT_EQ(i.Capacite, 5u);
  EXPECT_FALSE(SupprimerIndice(i, 6));

  TypeIndices seul;
  InitialiserIndices(seul);
  AjouterIndice(seul, 7);
  // Removes by position, not by value. Taking out the last index releases the block, and the next
  // addition must cope with having none.
  SupprimerIndiceA(seul, 1);
  EXPECT_EQ(seul.Capacite, 0u);
  EXPECT_TRUE(seul.Bloc.empty());
  EXPECT_TRUE(AjouterIndice(seul, 8));
  EXPECT_EQ(Valeurs(seul), (TCardinalDynArray{8}));

  // Building from an array leaves at least one free place, so 5 values get 10 places, whereas
  // adding 5 one by one stays at 5.
  EXPECT_EQ(De({1, 2, 3, 4, 5}).Capacite, 10u);
  EXPECT_EQ(De({1, 2, 3, 4}).Capacite, 5u);
  EXPECT_EQ(De({}).Capacite, 5u);
}

TEST(Indices, SearchAndPositions) {
  // The last value exceeds the signed 32-bit range, so a signed comparison would break the search.
  TypeIndices i = De({2, 4, 4000000000u});
  uint32_t position;
  EXPECT_FALSE(ChercherIndice(i, 4000000001u, position));
  EXPECT_EQ(position, 4u);
  EXPECT_TRUE(ChercherIndice(i, 4000000000u, position));
  EXPECT_EQ(position, 3u);
  EXPECT_FALSE(ChercherIndice(i, 3, position));
  // 3 would go between 2 and 4, hence position 2.
  EXPECT_EQ(position, 2u);
  TypeIndices vide;
  EXPECT_FALSE(ChercherIndice(vide, 3, position));
  EXPECT_EQ(position, 1u);
  EXPECT_TRUE(ChercherIndiceSequentiel(i, 4, position));
  EXPECT_EQ(position, 2u);
  EXPECT_EQ(IndiceA(i, 1), 2u);
  EXPECT_THROW(IndiceA(i, 0), ERangeError);
  EXPECT_THROW(IndiceA(i, 4), ERangeError);
  EXPECT_THROW(SupprimerIndiceA(i, 4), ERangeError);

  // Copies are independent.
  TypeIndices copie;
  CopierIndices(i, copie);
  SupprimerIndice(copie, 2);
  EXPECT_TRUE(ContientIndice(i, 2));
}

TEST(Indices, SetOperations) {
  TypeIndices d = De({1, 2, 3});
  FusionnerIndices(De({2, 5}), d);
  EXPECT_EQ(Valeurs(d), (TCardinalDynArray{1, 2, 3, 5}));
  // Never initialised, so the merge has to create the block itself.
  TypeIndices sansBloc;
  FusionnerIndices(De({9}), sansBloc);
  EXPECT_EQ(Valeurs(sansBloc), (TCardinalDynArray{9}));

  SoustraireIndices(De({1, 5, 7}), d);
  EXPECT_EQ(Valeurs(d), (TCardinalDynArray{2, 3}));

  TypeIndices a = De({1, 2, 3});
  // Returns whether anything is left in the first list; the second is only read.
  EXPECT_TRUE(IntersecterIndices(a, De({2, 4})));
  EXPECT_EQ(Valeurs(a), (TCardinalDynArray{2}));
  TypeIndices b = De({1, 2, 3});
  EXPECT_FALSE(IntersecterIndices(b, De({5})));
  EXPECT_EQ(b.Nombre, 0u);

  TypeIndices p = De({1, 2, 3}), q = De({2, 3, 4});
  // Both lists change: 2 and 3 leave each of them.
  RetirerIndicesCommuns(p, q);
  EXPECT_EQ(Valeurs(p), (TCardinalDynArray{1}));
  EXPECT_EQ(Valeurs(q), (TCardinalDynArray{4}));

  struct Cas {
    TCardinalDynArray x, y;
    int32_t attendu;
  };
  // The count decides first: {1, 9} is greater than {2} although 1 is below 2. With equal counts
  // the first difference decides.
  const Cas cas[] = {{{1, 9}, {2}, 1}, {{1, 9}, {1, 8}, 1}, {{1, 8}, {1, 9}, -1}, {{5}, {5}, 0}, {{}, {0}, -1}};
  for (const auto& c : cas) EXPECT_EQ(ComparerIndices(De(c.x), De(c.y)), c.attendu);
}

TEST(Indices, WalksAndTests) {
  TypeIndices i = De({3, 6, 9});
  uint32_t position;
  EXPECT_TRUE(ParcourirIndices(i, [](uint32_t v) { return v > 4; }, position));
  // The walk stops at 6, the first value above 4. If no value stops it, the position is that of
  // the last one, or 0 for an empty list.
  EXPECT_EQ(position, 2u);
  EXPECT_FALSE(ParcourirIndices(i, [](uint32_t) { return false; }, position));
  EXPECT_EQ(position, 3u);
  EXPECT_FALSE(ParcourirIndices(TypeIndices{}, [](uint32_t) { return true; }, position));
  EXPECT_EQ(position, 0u);

  TCardinalDynArray vus;
  auto it = IterateurIndices(i);
  while (it.Suivant()) vus.push_back(it.Courant());
  EXPECT_EQ(vus, (TCardinalDynArray{3, 6, 9}));
}

// The array is emptied first, and each value goes through its adding
// operation: a kept-sorted array without duplicates keeps its own rules.
TEST(Indices, ToArrayOfNumeroReplacesTheContent) {
  TArrayOfNumero* tableau = TArrayOfNumero::Create(false, true);
  for (uint32_t v : {50u, 5u}) tableau->Ajouter(v);
  IndicesVersArrayOfNumero(De({2, 5, 9}), *tableau);
  // 5 returns from the source, but 50 must be gone; without the emptying there would be four
  // elements.
  ASSERT_EQ(tableau->GetNombreElements(), 3);
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(tableau->Element(k), (TCardinalDynArray{2, 5, 9})[size_t(k)]);
  IndicesVersArrayOfNumero(TypeIndices{}, *tableau);
  EXPECT_EQ(tableau->GetNombreElements(), 0);
  Detruire(tableau);
}

}  // namespace
}  // namespace vt
