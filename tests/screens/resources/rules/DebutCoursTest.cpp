#include "screens/resources/rules/DebutCours.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// The weeks outside 1 to 52 are dropped; the first and last dates are those
// of the first and last weeks left; no week left lists nothing.
TEST(DebutCours, DatesEtSeancesDesSemaines) {
  struct Cas {
    uint64_t semaines;
    bool liste;
    int32_t seances;
    double debut, fin;
  };
  const auto bit = [](int s) { return uint64_t(1) << s; };
  const Cas cas[] = {
      {0, false, 0, 0, 0},
      {bit(0) | bit(53), false, 0, 0, 0},  // only weeks outside the year
      {bit(5), true, 1, 5005, 5005},
      {bit(1) | bit(3) | bit(52), true, 3, 1001, 52052},
  };
  for (const Cas& c : cas) {
    TLigneDebutCours l;
    EXPECT_EQ(CalculerDatesDebutCours(c.semaines, [](int32_t s) { return s * 1001.0; }, l), c.liste) << c.semaines;
    EXPECT_EQ(l.nombreSeances, c.seances);
    EXPECT_EQ(l.debut, c.debut);
    EXPECT_EQ(l.fin, c.fin);
  }
  EXPECT_EQ(TexteDateDebutCours(0), "");
}

// Narrow: the period keeps 270; wide: it stops at 470 and the subject takes
// the rest, never below 0.
TEST(DebutCours, LargeursDesColonnes) {
  struct Cas {
    int32_t largeur, matiere, periode;
  };
  const Cas cas[] = {
      {600, 90, 270},
      {16 + 450 + 6 + 300, 90, 300},
      {1024, 1024 - 16 - 1 - (471 + 131 + 131 + 51 + 51), 470},
  };
  for (const Cas& c : cas) {
    const TLargeursDebutCours l = LargeursDebutCours(c.largeur, 16);
    EXPECT_EQ(l.matiere, c.matiere) << c.largeur;
    EXPECT_EQ(l.periode, c.periode) << c.largeur;
  }
}

}  // namespace
}  // namespace vt
