// The texts of the publication settings' typed values.
#include <gtest/gtest.h>

#include <bitset>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "publishing/rules/HttpChaine.h"

namespace vt {
namespace {

// Checks the conversions between typed values and their texts, then hexadecimal reading and the
// MD5 digest of a stream. Each expected text is written out, so a change of format shows up here.
TEST(HttpChaine, ValeursEnTexte) {
  // The low byte is red: 153 is 0x99, hence #990000, and 0x00030F1F reads backwards as 1F, 0F, 03.
  EXPECT_EQ(THttpChaine::CouleurEnTexte(153), "#990000");
  EXPECT_EQ(THttpChaine::CouleurEnTexte(0x00030F1F), "#1F0F03");
  EXPECT_EQ(THttpChaine::DomaineEnTexte(TypeDomaineHebdomadaire::Plage(1, 52)), std::string(52, '1'));
  EXPECT_EQ(THttpChaine::DomaineEnTexte(TypeDomaineHebdomadaire::Plage(2, 2)), "01" + std::string(50, '0'));
  std::bitset<88> deux;
  // Bit 2 fills the second character, so bit 1 is the first.
  deux.set(2);
  EXPECT_EQ(THttpChaine::EnsembleEnTexte(deux, 80), "01" + std::string(78, '0'));
  EXPECT_EQ(THttpChaine::BooleenEnTexte(true), "true");
  EXPECT_EQ(THttpChaine::EntierEnTexte(12), "12");
  EXPECT_EQ(THttpChaine::EntierEnTexte(7, 3), "007");
  EXPECT_EQ(THttpChaine::TexteEnEntier("150"), 150);
  // Unreadable text gives 0, the same result as "0".
  EXPECT_EQ(THttpChaine::TexteEnEntier("douze"), 0);
  EXPECT_EQ(THttpChaine::OctetEnHexa(0xAB), "AB");
}

TEST(HttpChaine, Hexadecimal) {
  // Empty text passes; an odd length or lower case does not.
  const std::pair<const char*, bool> cas[] = {{"", true}, {"0A1F", true}, {"0A1", false}, {"0a1f", false}, {"0G", false}};
  for (const auto& [texte, hexa] : cas) EXPECT_EQ(THttpChaine::EstHexa(texte), hexa) << texte;
  std::string t;
  EXPECT_TRUE(THttpChaine::HexaEnTexte("414243", t));
  EXPECT_EQ(t, "ABC");
  EXPECT_FALSE(THttpChaine::HexaEnTexte("41Z", t));
}

TEST(HttpChaine, EmpreinteDuFluxEntierPositionGardee) {
  TMemoryStream flux("abc");
  // Starting at 2, a digest of the remainder would cover only "c"; the expected value is that of
  // "abc".
  flux.SetPosition(2);
  EXPECT_EQ(THttpChaine::EmpreinteMD5(flux), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(flux.Position(), 2);
  TMemoryStream vide;
  EXPECT_EQ(THttpChaine::EmpreinteMD5(vide), "D41D8CD98F00B204E9800998ECF8427E");
}

}  // namespace
}  // namespace vt
