/*
 * Checks a growing array of unsigned 32-bit values whose positions start at 1. Ajouter and
 * Chercher work on sorted contents, while AjouterFin and InsererA put values where they are told.
 * Capacity moves in whole steps of the size given at creation. The set operations and the binary
 * round trip use the same array, held in a smart pointer that destroys it through Detruire.
 */
#include "foundation/values/TableauIndices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {
namespace {

struct DetruitTableau {
  void operator()(TObject* o) const { Detruire(o); }
};
using Tableau = std::unique_ptr<TTableauIndices, DetruitTableau>;

// Appends the values in the order given, without sorting or removing duplicates, so a caller that
// needs sorted contents must list them sorted.
Tableau De(std::initializer_list<uint32_t> valeurs, int32_t pas = 16) {
  Tableau t(Nouveau<TTableauIndices>(pas));
  for (uint32_t v : valeurs) t->AjouterFin(v);
  return t;
}

TEST(TableauIndices, SortedAdditionAndSearch) {
  Tableau t(Nouveau<TTableauIndices>(16));
  int32_t p = 0;
  EXPECT_FALSE(t->Chercher(2, p));
  // When nothing is found, the position is where the value would go, and in an empty array that is
  // 1.
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(t->Ajouter(5));
  EXPECT_TRUE(t->Ajouter(2));
  EXPECT_TRUE(t->Ajouter(9));
  EXPECT_FALSE(t->Ajouter(2));
  EXPECT_EQ(t->VersTableau(), (TCardinalDynArray{2, 5, 9}));
  struct Cas {
    uint32_t v;
    bool trouve;
    int32_t position;
  };
  // In {2, 5, 9} the value 4 would go before 5, at position 2, and 10 after the last, at position
  // 4.
  for (const Cas& c : {Cas{4, false, 2}, Cas{10, false, 4}, Cas{2, true, 1}, Cas{9, true, 3}}) {
    EXPECT_EQ(t->Chercher(c.v, p), c.trouve) << c.v;
    EXPECT_EQ(p, c.position) << c.v;
  }
  // Values compare unsigned.
  EXPECT_TRUE(t->Ajouter(4000000000u));
  // Read as signed, this value would be negative and would come first instead of fourth.
  EXPECT_EQ(t->Element(4), 4000000000u);
  EXPECT_EQ(t->Element(0), 0u);  // outside 1..Nombre
  EXPECT_EQ(t->Element(9), 0u);
  EXPECT_TRUE(t->Supprimer(5));
  EXPECT_FALSE(t->Supprimer(5));
  EXPECT_EQ(t->VersTableau(), (TCardinalDynArray{2, 9, 4000000000u}));
}

TEST(TableauIndices, CapacityMovesByWholeSteps) {
  Tableau t(Nouveau<TTableauIndices>(16));
  for (uint32_t v = 1; v <= 17; ++v) t->Ajouter(v);
  // Seventeen values need two steps of 16. Removing one leaves 16, which fit in a single step
  // again.
  EXPECT_EQ(t->Capacite(), 32);
  t->SupprimerPosition(1);
  EXPECT_EQ(t->Capacite(), 16);
  EXPECT_EQ(t->Element(1), 2u);
  t->SupprimerPosition(0);  // refused
  t->SupprimerPosition(99);
  EXPECT_EQ(t->Nombre(), 16);

  Tableau i(Nouveau<TTableauIndices>(16));
  EXPECT_FALSE(i->InsererA(1, 0));
  // Inserting beyond the end fills the gap with zeros, so 7 really lands at position 5.
  EXPECT_TRUE(i->InsererA(7, 5));
  EXPECT_EQ(i->VersTableau(), (TCardinalDynArray{0, 0, 0, 0, 7}));
  EXPECT_TRUE(i->InsererA(3, 2));
  EXPECT_EQ(i->VersTableau(), (TCardinalDynArray{0, 3, 0, 0, 0, 7}));
}

TEST(TableauIndices, SetOperations) {
  auto a = De({1, 3, 5});
  // Union changes the array it is called on, and the 3 found in both is kept once.
  a->Union(*De({2, 3, 6}));
  EXPECT_EQ(a->VersTableau(), (TCardinalDynArray{1, 2, 3, 5, 6}));

  auto x = De({1, 3, 5});
  auto y = De({3, 5, 7});
  // Intersection returns a new array, which the smart pointer takes over, and leaves both operands
  // as they were.
  Tableau inter(x->Intersection(*y));
  EXPECT_EQ(inter->VersTableau(), (TCardinalDynArray{3, 5}));
  EXPECT_EQ(x->VersTableau(), (TCardinalDynArray{1, 3, 5}));
  EXPECT_EQ(y->VersTableau(), (TCardinalDynArray{3, 5, 7}));

  auto d = De({3, 1, 3, 2, 1});
  d->EliminerDoublons();
  // The first occurrence of each value stays in its place, and the result is not sorted.
  EXPECT_EQ(d->VersTableau(), (TCardinalDynArray{3, 1, 2}));

  auto c = De({4});
  c->Concatener(*De({1, 9}));
  // Source and destination are the same array here, so the three values must be copied once,
  // without chasing the growing end.
  c->Concatener(*c);
  EXPECT_EQ(c->VersTableau(), (TCardinalDynArray{4, 1, 9, 4, 1, 9}));
  int32_t p = 0;
  // The contents are unsorted, so a linear search is used. It returns the first of the two 9s.
  EXPECT_TRUE(c->ChercherLineaire(9, p));
  EXPECT_EQ(p, 3);
}

TEST(TableauIndices, WrittenAndReadBack) {
  auto t = De({}, 16);
  for (uint32_t v = 10; v < 20; ++v) t->Ajouter(v);
  auto* f = Nouveau<TBinaryFormatter>();
  t->Ecrire(f, nullptr);
  EXPECT_EQ(f->Flux()->Size(), 4 + 10 * 4);  // the count and the values, nothing else

  f->Flux()->SetPosition(0);
  // Created with a step of 0, which reading replaces by 16. The stream holds neither step nor
  // capacity, so neither value comes from it.
  Tableau relu(Nouveau<TTableauIndices>(0));
  relu->Lire(f, nullptr);
  EXPECT_EQ(relu->IncrementTaille(), 16);
  EXPECT_EQ(relu->Capacite(), 16);
  EXPECT_EQ(relu->VersTableau(), t->VersTableau());

  // A count beyond the stream.
  f->Flux()->SetPosition(0);
  int32_t enorme = 0x7FFFFFFF;
  // Overwrites the leading count while the stream still holds ten values, so the read must fail
  // instead of allocating for two billion.
  f->Flux()->Write(&enorme, 4);
  f->Flux()->SetPosition(0);
  EXPECT_THROW(relu->Lire(f, nullptr), EReadError);
  Detruire(f);
}

}  // namespace
}  // namespace vt
