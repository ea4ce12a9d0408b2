// The counts beside a print screen's data choices and their labels.

#include <gtest/gtest.h>

#include "printing/product/rules/DecomptesDonnees.h"

namespace vt::essai {
namespace {

// Checks the arithmetic and the wording of tallies made of four counters, one tally for each data
// choice. Indexes out of range are brought back into range instead of failing, and a set of
// tallies with nothing counted means there is nothing to print.
TEST(DecomptesDonnees, CountersTotalsAndEmptyChoices) {
  TypeDecompteDonnees d = CreerDecompte(1, 2, 3, 4);
  EXPECT_EQ(TotalDecompteDonnees(d), 10u);
  EXPECT_EQ(CompteurDecompte(d, 9), 4u) << "an index above 3 means 3";
  FixerCompteurDecompte(d, 7, 0);
  FixerPremierCompteur(d, 5);
  // Index 7 was taken as 3, so the last counter became 0, and the first was replaced by 5.
  EXPECT_EQ(d, CreerDecompte(5, 2, 3, 0));
  EXPECT_EQ(TotalDecompteDonnees(CreerDecompte(0xFFFFFFFFu, 2, 0, 0)), 1u) << "modulo 2^32";
  // Only the totals are compared: 1 + 2 equals 3 + 0.
  EXPECT_TRUE(DecomptesEgaux(CreerDecompte(1, 2, 0, 0), CreerDecompte(3, 0, 0, 0)));

  TypeDecomptesChoix choix;
  ViderDecomptes(choix);
  EXPECT_TRUE(RienAImprimer(choix)) << "the screen refuses to open";
  InitialiserDecompteDonnees(3, choix[2]);
  EXPECT_FALSE(RienAImprimer(choix));
  TypeDecompteDonnees copie;
  DecompteDuChoix(choix, 2 + 128, copie);
  EXPECT_EQ(copie, CreerDecompte(3, 0, 0, 0)) << "the choice is taken modulo 128";
}

TEST(DecomptesDonnees, LabelsByListGenre) {
  struct Cas {
    uint8_t genre;
    TypeDecompteDonnees compte;
    bool avecCompteur0;
    const char* attendu;
  };
  // The genre decides the word for each counter. Counters at zero are skipped, "TD" takes no
  // plural, and a false flag drops the first counter, so {2, 5, 0, 0} gives only "5 TD". Genre 3
  // has no wording at all.
  const Cas cas[] = {
      {4, {2, 0, 3, 0}, true, "2 diplômes, 3 options"},
      {4, {1, 1, 1, 0}, true, "1 diplôme, 1 TD, 1 option"},
      {4, {2, 5, 0, 0}, false, "5 TD"},
      {4, {0, 0, 0, 2}, true, "2 options"},
      {6, {1, 2, 0, 1}, true, "1 regroupement, 2 diplômes, 1 option"},
      {6, {3, 0, 0, 0}, false, ""},
      {3, {4, 0, 0, 0}, true, ""},
  };
  for (const Cas& c : cas) {
    TypeDecomptesChoix d{};
    d[1] = c.compte;
    EXPECT_EQ(LibelleDecompte(d, c.genre, 1, ", ", c.avecCompteur0), c.attendu) << int(c.genre);
  }
  EXPECT_EQ(LibelleCompteur(0, 2), "");
  EXPECT_EQ(LibelleCompteur(7, 9), "");
}

}  // namespace
}  // namespace vt::essai
