/*
 * Checks how a weighting, stored as an integer where 36000 stands for 1, is written in each
 * display format and read back from a typed fraction or decimal. Format 0 means the default
 * format, a global setting that is saved with the user's parameters along with the others. The
 * tests change such global settings, so they put them back before ending.
 */
#include "screens/curriculum/rules/FormatsPonderation.h"

#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "foundation/serialisation/Flux.h"

namespace vt {
namespace {

TEST(FormatsPonderation, FormatsEtReduction) {
  struct Cas {
    uint32_t valeur;
    uint8_t format;
    std::string texte;
  };
  const std::string approche = MarqueValeurApprochee;
  // Fractions are reduced, 54000/36000 to 3/2, and 0,333 carries the mark because a third has no
  // exact three-decimal form. As a duration the unit is a tenth of a second, so 36001 ends in
  // 00,1s. Unknown formats give an empty text.
  const Cas cas[] = {
      {54000, 6, "3/2"},       {54000, 9, "1,500"},     {54000, 10, "1,500"},  {54000, 4, "1h30"},
      {54000, 3, "1h30"},      {12000, 6, "1/3"},       {12000, 10, "0,333" + approche},
      {36000, 6, "1"},         {0, 6, "0"},             {0, 8, "1"},           {54000, 7, "3"},
      {54000, 8, "2"},         {54000, 1, "54000"},     {54000, 2, "90"},      {54000, 5, "54000/36000"},
      {36001, 3, "1h00mn00,1s"}, {36060, 3, "1h00mn06s"}, {72000, 3, "2h"},    {54000, 0, "3/2"},
      {54000, 11, ""},         {54000, 255, ""},        {4294967295u, 2, "7158278"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormaterPonderation(c.valeur, c.format), c.texte) << c.valeur << " " << int(c.format);
}

TEST(FormatsPonderation, SeparateurDuProgrammeEtFormatParDefaut) {
  SeparateurDecimalPonderation() = '.';
  FormatPonderationParDefaut() = 9;
  EXPECT_EQ(FormaterPonderation(54000, 0), "1.500");
  // Both settings outlive the test, and the table above expects a comma and fractions for format
  // 0.
  SeparateurDecimalPonderation() = ',';
  FormatPonderationParDefaut() = 6;
}

// The format chosen is the user's: saved with the per-user parameters, put
// back to fractions by their defaults, and read back with them.
TEST(FormatsPonderation, LeFormatChoisiSuitLesParametresDeLUtilisateur) {
  FormatPonderationParDefaut() = 10;
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  ParametresUtilisateurParDefaut();
  EXPECT_EQ(FormatPonderationParDefaut(), 6);
  EXPECT_EQ(FormaterPonderation(54000, 0), "3/2");
  // Reading has to start from the beginning, as writing left the position at the end.
  flux.SetPosition(0);
  LireParametresUtilisateur(flux, nullptr);
  EXPECT_EQ(FormatPonderationParDefaut(), 10);
  EXPECT_EQ(FormaterPonderation(54000, 0), "1,500");
  ParametresUtilisateurParDefaut();
}

TEST(FormatsPonderation, ValeursSaisies) {
  uint32_t v = 0;
  EXPECT_TRUE(ValeurDeFraction(3, 2, v));
  EXPECT_EQ(v, 54000u);
  EXPECT_TRUE(ValeurDeFraction(2, 6, v));
  EXPECT_EQ(v, 12000u);
  EXPECT_FALSE(ValeurDeFraction(1, 0, v));
  // 999999 × 36000 passes 32 bits: too large, never a wrapped small value.
  EXPECT_TRUE(ValeurDeFraction(999999, 1, v));
  // Too large a value still returns true, so a caller has to compare it with the maximum itself.
  EXPECT_GT(v, ValeurPonderationMaximale);
  EXPECT_TRUE(ValeurDeFraction(200000, 1, v));
  EXPECT_GT(v, ValeurPonderationMaximale);

  struct Cas {
    const char* texte;
    bool ok;
    uint32_t valeur;
  };
  // Either separator is accepted. 0.333 gives exactly 0.333 x 36000 = 11988, not the 12000 of a
  // true third.
  const Cas decimaux[] = {{"1.5", true, 54000},  {"1,5", true, 54000}, {"0.333", true, 11988},
                          {"10", true, 360000}, {"", false, 0},       {"1.2.3", false, 0},
                          {"-1", false, 0},     {"abc", false, 0}};
  for (const auto& c : decimaux) {
    uint32_t valeur = 0;
    EXPECT_EQ(ValeurDeDecimal(c.texte, valeur), c.ok) << c.texte;
    if (c.ok) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
}

}  // namespace
}  // namespace vt
