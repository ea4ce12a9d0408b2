/*
 * Checks an array with one integer per week, 0 to 52, read and changed through week domains.
 * Extremum searches only the weeks of a domain, and additions stop at symmetric bounds instead of
 * overflowing. Single entries are range checked, while stray domain bits are skipped.
 */
#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "foundation/values/FixedArrayOfTypeValeur.h"

namespace vt {
namespace {

// The lower bound is one above the smallest int32_t, so both have the same magnitude.
constexpr int32_t PlusInfiniTableau = 2147483647, MoinsInfiniTableau = -2147483647;

TEST(FixedArrayOfTypeValeur, ExtremumOverADomain) {
  TFixedArrayOfTypeValeur t;
  t.Ecrire(1, 4);
  t.Ecrire(2, 9);
  t.Ecrire(3, 2);
  t.Ecrire(10, -50);  // outside the domains below
  const auto semaines123 = TypeDomaineHebdomadaire::Plage(1, 3);
  const auto semaine2 = TypeDomaineHebdomadaire().Inclure(2);
  EXPECT_EQ(t.Extremum(semaines123, 0), 2);
  EXPECT_EQ(t.Extremum(semaines123, 1), 9);
  EXPECT_EQ(t.Extremum(semaine2, 0), 9);
  EXPECT_EQ(t.Extremum(semaine2, 1), 9);
  // With no week to compare, the result is the bound that any entry would beat or equal.
  EXPECT_EQ(t.Extremum(DomaineVide, 0), PlusInfiniTableau);
  EXPECT_EQ(t.Extremum(DomaineVide, 1), MoinsInfiniTableau);
  // The second argument takes 0 for the minimum and 1 for the maximum; any other value tested
  // here, such as 2, yields 0.
  EXPECT_EQ(t.Extremum(semaines123, 2), 0);
}

TEST(FixedArrayOfTypeValeur, AdditionsOverDomainsSaturate) {
  TFixedArrayOfTypeValeur t;
  const auto semaines34 = TypeDomaineHebdomadaire::Plage(3, 4);
  t.AjouterDomaine(5, semaines34);
  t.AjouterDomaine(5, semaines34);
  for (int s = 0; s <= 52; ++s) EXPECT_EQ(t.Lire(s), s == 3 || s == 4 ? 10 : 0) << s;

  t.Ecrire(7, PlusInfiniTableau);
  // Already at the upper bound: the addition reports false and the entry stays put.
  EXPECT_FALSE(t.AjouterSemaine(1, 7));
  EXPECT_EQ(t.Lire(7), PlusInfiniTableau);
  t.Ecrire(8, -10);
  EXPECT_TRUE(t.AjouterSemaine(MoinsInfiniTableau + 5, 8));
  // The sum would be -2147483652, below the lower bound, so the entry stops one above that bound.
  EXPECT_EQ(t.Lire(8), MoinsInfiniTableau + 1);

  // Stray bits above week 52 have no entry and are ignored.
  TypeDomaineHebdomadaire parasite = TypeDomaineHebdomadaire::DepuisEntier64(0xFFull << 48);
  TFixedArrayOfTypeValeur autre;
  for (int s = 0; s <= 52; ++s) autre.Ecrire(s, 100 + s);
  // The mask covers bits 48 to 55: weeks 48 to 52 are added, bits 53 to 55 have no entry.
  t.AjouterTableauDomaine(autre, parasite);
  EXPECT_EQ(t.Lire(52), 152);
  EXPECT_EQ(t.Lire(47), 0);

  EXPECT_THROW(t.Lire(53), ERangeError);
  EXPECT_THROW(t.Ecrire(-1, 0), ERangeError);
}

}  // namespace
}  // namespace vt
