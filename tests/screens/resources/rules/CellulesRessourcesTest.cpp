/*
 * Checks the rules behind the resource cells: reading a typed number, upper bounds on days,
 * password length, and the messages built from them.
 */
#include "screens/resources/rules/CellulesRessources.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(CellulesRessources, NombreSaisiSansEspaces) {
  struct Cas {
    const char* texte;
    // The most digits accepted: with 2, "99" is read but "100" is refused.
    uint32_t chiffres;
    std::optional<uint32_t> lu;
  };
  // An empty `lu` means refused, which blank text is too; "0" is a real value, read as 0.
  const Cas cas[] = {
      {"1 200", 5, 1200}, {" 35 ", 5, 35}, {"0", 2, 0},       {"123456", 5, {}}, {"12a", 5, {}},
      {"", 5, {}},        {"   ", 5, {}},  {"-3", 5, {}},     {"99", 2, 99},     {"100", 2, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireNombreSaisi(c.texte, c.chiffres), c.lu) << c.texte;
}

TEST(CellulesRessources, BornesEtMessages) {
  // Mode 0 gives 364 despite the 5 passed; mode 1 gives back the 5.
  EXPECT_EQ(BorneMaxJours(0, 5), 364);
  EXPECT_EQ(BorneMaxJours(1, 5), 5);
  EXPECT_EQ(BorneMaxJours(2, 6), 12);
  // 365 days a year is refused with the message carrying 364.
  EXPECT_EQ(FormaterAvecNombre(CellulesRes_MaxJours.Texte(), BorneMaxJours(0, 5)),
            "La valeur ne peut pas dépasser 364.");
  // With no placeholder in the text, the number goes at the end after a space.
  EXPECT_EQ(FormaterAvecNombre("sans format", 3), "sans format 3");
  // An unset password length means 12.
  EXPECT_EQ(LongueurMinimaleMotDePasse(0), 12);
  EXPECT_EQ(LongueurMinimaleMotDePasse(8), 8);
  EXPECT_EQ(TexteRessourceProtegee("S1", "DUPONT"),
            CellulesRes_AccesA.Texte() + " S1 " + CellulesRes_EstProtege.Texte() + " DUPONT " +
                CellulesRes_PeutLEditer.Texte());
}

}  // namespace
}  // namespace vt
