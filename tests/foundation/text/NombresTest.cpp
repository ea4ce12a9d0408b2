/*
 * Checks that decimal numbers are read and written the same way whatever locale the C library is
 * in. One routine holds the cases, and the test runs it under two locales.
 */
#include "foundation/text/Nombres.h"

#include <gtest/gtest.h>

#include "foundation/text/Format.h"
#include "tests/LocaleFrancaise.h"

namespace vt {
namespace {

void VerifierNombres() {
  // Point and comma both serve as the decimal mark, but a text may hold only one mark. Blanks
  // around the number, inf, nan, hexadecimal and values beyond the range of a double are refused.
  struct Cas {
    const char* texte;
    bool lu;
    double valeur;
  } cas[] = {{"1.5", true, 1.5},   {"1,5", true, 1.5},     {"-0,25", true, -0.25}, {"+3", true, 3},
             {".5", true, 0.5},    {"1e3", true, 1000},    {"12,5", true, 12.5},   {"", false, 0},
             {"1.5.2", false, 0},  {"1,5,2", false, 0},    {"1,5.2", false, 0},    {" 1", false, 0},
             {"1 ", false, 0},     {"abc", false, 0},      {"inf", false, 0},      {"nan", false, 0},
             {"0x10", false, 0},   {"+-1", false, 0},      {"++1", false, 0},      {"1e999", false, 0},
             {"-", false, 0}};
  for (const Cas& c : cas) {
    // A refused text must leave the variable alone, so -42 has to survive.
    double v = -42;
    EXPECT_EQ(LireNombreDecimal(c.texte, v), c.lu) << c.texte;
    EXPECT_DOUBLE_EQ(v, c.lu ? c.valeur : -42) << c.texte;
  }
  EXPECT_EQ(NombreGeneral(0.5L), "0.5");
  EXPECT_EQ(NombreGeneral(1e20L), "1E20");
  EXPECT_EQ(NombreGeneral(1.5e-7L), "1.5E-7");
  EXPECT_EQ(NombreGeneral(1.0L / 3), "0.333333333333333");
  EXPECT_EQ(NombreFixe(0.195, 3), "0.195");
  // Exactly halfway, so it goes to the even neighbour.
  EXPECT_EQ(NombreFixe(-2.5, 0), "-2");
  EXPECT_EQ(NombreAffiche(50, 2), "50,00");
  // The safe formatter's numbers are the program's, not the environment's.
  EXPECT_EQ(Format("%.2f", {1.5}), "1,50");
  EXPECT_EQ(Format("%n", {1234567.5}), "1 234 567,50");
  EXPECT_EQ(Format("%g", {0.25}), "0,25");
  // With this directive the precision counts all significant digits, not decimals.
  EXPECT_EQ(Format("%.3e", {1234.5}), "1,23E+03");
}

// Every case in the "C" locale, then again in the French one that the
// toolkit sets from a French planner's environment.
TEST(Nombres, LusEtEcritsSansLaLocaleDeLaBibliothequeC) {
  {
    essai::LocaleC c("C");
    VerifierNombres();
  }
  essai::LocaleC francaise;
  // Were the French locale not in force, the second pass would prove nothing new.
  ASSERT_TRUE(francaise.Active()) << "tools/setup generates fr_FR.UTF-8";
  VerifierNombres();
}

}  // namespace
}  // namespace vt
