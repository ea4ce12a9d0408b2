/*
 * Checks the rules that tie a profile's kind (0 administration, 1 modification, 3 consultation) to
 * the rights it may hold. Rights are flags indexed by number: one rule filters them by kind,
 * another spreads a cleared right to its dependents, and a third decides which boxes can be
 * offered. Each test builds its own set of flags, so the order of the tests does not matter.
 */
#include "screens/settings/rules/ReglesDroits.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Starting from a full set means that a false flag seen later was cleared by the call or the line
// under test.
TypeAutorisations Tous() {
  TypeAutorisations t;
  t.fill(true);
  return t;
}

// The default profiles' columns: what each kind can carry.
TEST(ReglesDroits, DroitsParGenre) {
  // Numbers 50 and -1 must be refused for all three kinds.
  struct Cas {
    int32_t droit;
    bool administration, modification, consultation;
  } cas[] = {{0, true, true, false},  {5, false, false, true},  {7, false, false, true},  {8, true, true, true},
             {12, true, true, false}, {35, true, true, false},  {36, false, false, true}, {37, true, true, true},
             {40, true, true, false}, {41, true, true, true},   {46, true, true, false},  {48, true, true, true},
             {49, true, true, true},  {50, false, false, false}, {-1, false, false, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(DroitPermisParGenre(0, c.droit), c.administration) << c.droit;
    EXPECT_EQ(DroitPermisParGenre(1, c.droit), c.modification) << c.droit;
    EXPECT_EQ(DroitPermisParGenre(3, c.droit), c.consultation) << c.droit;
  }
  TypeAutorisations vide{};
  // Right 49 comes out set even from an empty set, so the filter adds it as well as removing
  // others.
  EXPECT_TRUE(DroitsPermis(3, vide)[49]);
  const TypeAutorisations consultation = DroitsPermis(3, Tous());
  EXPECT_FALSE(consultation[0]);
  EXPECT_TRUE(consultation[5]);
  EXPECT_FALSE(DroitsPermis(1, Tous())[5]);
}

// Clearing a right clears what hangs on it; setting it back does not set them.
TEST(ReglesDroits, ConsequencesDUnClic) {
  struct Cas {
    int32_t droit;
    std::initializer_list<int32_t> effaces;
  } cas[] = {{0, {0, 33, 34}}, {5, {5, 6, 9}}, {41, {41, 43}}, {42, {42, 43}}, {12, {12}}};
  for (const Cas& c : cas) {
    TypeAutorisations d = Tous();
    ChangerDroit(d, c.droit, false);
    TypeAutorisations attendu = Tous();
    for (int32_t e : c.effaces) attendu[e] = false;
    EXPECT_EQ(d, attendu) << c.droit;
    ChangerDroit(d, c.droit, true);
    // Only the clicked right returns: after 5 is cleared and set again, 6 and 9 stay false.
    attendu[c.droit] = true;
    EXPECT_EQ(d, attendu) << c.droit;
  }
  // The mark of the current form is never cleared.
  TypeAutorisations d = Tous();
  ChangerDroit(d, 49, false);
  EXPECT_TRUE(d[49]);
}

TEST(ReglesDroits, CasesOffertes) {
  TypeAutorisations d = Tous();
  // Written directly, without ChangerDroit, so 33, 34, 6, 9 and 43 are still true and a refusal
  // below comes from the parent right.
  d[0] = d[5] = d[41] = false;
  EXPECT_FALSE(DroitDisponible(1, d, 33));
  EXPECT_FALSE(DroitDisponible(1, d, 34));
  EXPECT_FALSE(DroitDisponible(3, d, 6));
  EXPECT_FALSE(DroitDisponible(3, d, 9));
  // In a modification profile the teachers' services have a box of their own.
  EXPECT_TRUE(DroitDisponible(1, d, 9));
  // One missing parent is enough: 41 is off while 42 is still on.
  EXPECT_FALSE(DroitDisponible(1, d, 43));
  EXPECT_TRUE(DroitDisponible(1, d, 12));

  EXPECT_FALSE(DroitsModifiables(0, true, false));
  EXPECT_TRUE(DroitsModifiables(1, false, false));
  EXPECT_FALSE(DroitsModifiables(1, false, true));
  EXPECT_TRUE(DroitsModifiables(3, true, true));
  EXPECT_EQ(NombreCategories(3), 6);
  EXPECT_EQ(NombreCategories(1), 8);
  EXPECT_EQ(NombreCategories(0), 8);
}

}  // namespace
}  // namespace vt
