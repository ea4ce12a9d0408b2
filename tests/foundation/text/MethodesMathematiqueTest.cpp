/*
 * Checks the numeric helpers: sums and products that stop at infinity markers instead of
 * overflowing, rounding by mode, comparison of reals with a tolerance, checksums, and bit counts.
 * It also covers random words and the proposal of names for copies. The rounding mode and the name
 * generator keep state between calls, so their tests depend on the order of the steps.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <set>

#include "foundation/object/Exceptions.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {
namespace {

using Maths = TMethodesMathematique;
constexpr int32_t Plus = Maths::PlusInfini;
constexpr int32_t Moins = Maths::MoinsInfini;

TEST(MethodesMathematique, AjouterSatureKeepsToTheMarkers) {
  struct Cas {
    int32_t total, valeur, attendu;
    bool reponse;
  } cas[] = {
      {Plus - 999, 1000, Plus, false},           // overflow upwards
      {-(Plus - 999), -1000, Moins + 1, true},   // stops one short of minus infinity
      {12, Moins, Moins, true},                  // adding an infinity gives it
      {12, Plus, Plus, false},
      {Plus, -5, Plus, false},                   // an infinite total stays
      {Moins, 5, Moins, true},
      {-10, 25, 15, false},
      {10, -25, -15, false},
      {Plus - 1000, 1000, Plus, false},          // landing on the marker itself
  };
  for (const auto& c : cas) {
    // The sum is written into the first argument, so each case works on a copy.
    int32_t total = c.total;
    // The answer is true when the total ends at the low limit. Stopping at Plus gives false, so
    // false does not mean that the sum was exact.
    EXPECT_EQ(Maths::AjouterSature(total, c.valeur), c.reponse) << c.total << " + " << c.valeur;
    EXPECT_EQ(total, c.attendu) << c.total << " + " << c.valeur;
  }
}

TEST(MethodesMathematique, MultiplierSature) {
  // The product is 2 to the power 32, which would wrap to 0 in 32 bits.
  EXPECT_EQ(Maths::MultiplierSature(65536, 65536), Plus);
  EXPECT_EQ(Maths::MultiplierSature(-65536, 65536), Moins);
  EXPECT_EQ(Maths::MultiplierSature(-65536, -65536), Plus);
  EXPECT_EQ(Maths::MultiplierSature(-300, 7), -2100);
  // Zero wins even against an infinity marker.
  EXPECT_EQ(Maths::MultiplierSature(0, Plus), 0);
  EXPECT_EQ(Maths::MultiplierSature(INT32_MIN, 0), 0);
  EXPECT_EQ(Maths::MultiplierSature(INT32_MIN, 1), Moins);
}

TEST(MethodesMathematique, RoundingModesAndTolerance) {
  // Mode 0 rounds down, 2 rounds up, and 3 goes to the nearest with halves to the even number, so
  // 2.5 gives 2 and 3.5 gives 4. A value a hair away from an integer counts as that integer:
  // 2.9999999999999996 rounds down to 3, but 2.99999 gives 2. Results too large for 32 bits become
  // the markers.
  struct Cas {
    int32_t mode;
    double x;
    int32_t attendu;
  } cas[] = {
      {1, 2.5, 3},  {2, 2.1, 3},  {0, -2.5, -3}, {3, 2.5, 2},  {3, 3.5, 4}, {3, -2.5, -2},
      {0, 2.9999999999999996, 3}, {0, 2.99999, 2}, {2, 3.0000000000000004, 3},
      {0, 1e12, Plus}, {0, -1e12, Moins}, {2, 1e12, Plus}, {3, -1e12, Moins},
  };
  for (const auto& c : cas) EXPECT_EQ(Maths::Arrondir(c.mode, c.x), c.attendu) << c.mode << " " << c.x;
  // The product is exactly 2.5, and the half goes up.
  EXPECT_EQ(Maths::ArrondirProduit(0.25, 10), 3);
  // NaN has no integer to round to and no marker, so it raises.
  EXPECT_THROW(Maths::PlancherTolerant(NAN), EInvalidOperation);
}

TEST(MethodesMathematique, RoundingLeavesTheControlWordAsFound) {
  uint16_t avant = Maths::LireMotDeControle();
  // Bits 10 and 11 form the rounding field; the mask clears them and the other bits are kept.
  Maths::EcrireMotDeControle(uint16_t((avant & ~0x0C00) | (1 << 10)));  // round down
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  EXPECT_EQ((Maths::LireMotDeControle() >> 10) & 3, 1);
  EXPECT_EQ(Maths::Arrondir(3, 2.5), 2);  // nearest whatever the current mode
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  // The floating-point mode outlives the test, so without this line later tests on the thread
  // would round down.
  Maths::EcrireMotDeControle(avant);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(MethodesMathematique, ComparerReelsTolerance) {
  // Near 1 a gap of 1e-13 passes as equal and one of 1e-11 does not.
  EXPECT_EQ(Maths::ComparerReels(1.0, 1.0 + 1e-13), 0);
  EXPECT_EQ(Maths::ComparerReels(1.0, 1.0 + 1e-11), -1);
  // The gap is divided by the size of the values: 1e-7 over 1e6 is 1e-13, within the tolerance,
  // while the 1e-5 below comes to 1e-11.
  EXPECT_EQ(Maths::ComparerReels(1e6, 1e6 + 1e-7), 0);  // relative above 1
  EXPECT_EQ(Maths::ComparerReels(1e6, 1e6 - 1e-5), 1);
  EXPECT_TRUE(Maths::ReelSuperieur(2, 1));
  EXPECT_TRUE(Maths::ReelsDifferents(0, 1e-11));
  TypeDureeStockee d = Maths::DureeDeValeur(0.5);
  EXPECT_EQ(Maths::ValeurDuree(d), 0.5);
  EXPECT_FALSE(d.interface);
  EXPECT_EQ(Maths::ComparerAvecDuree(0.5 + 1e-14, d), 0);
  EXPECT_EQ(TypeDureeStockee::Comparer(d, Maths::DureeDeValeur(0.25)), 1);
}

TEST(MethodesMathematique, ChecksumsAgainstKnownValues) {
  EXPECT_EQ(Maths::Crc16("abc", 3), 0x9738);
  EXPECT_EQ(Maths::Crc16("123456789", 9), 0xBB3D);
  // With a starting value of 0, an empty buffer leaves 0.
  EXPECT_EQ(Maths::Crc32("", 0), 0u);
  // Initial value 0 and no final inversion: differs from the usual CBF43926.
  EXPECT_EQ(Maths::Crc32("123456789", 9), 0x2DFD2D88u);
  EXPECT_EQ(Maths::Crc32Texte("Abc"), 0x1BFBDE25u);
  EXPECT_EQ(Maths::Crc32Texte("é€"), 0x92ABDD9Fu);  // two bytes per character, not UTF-8
}

TEST(MethodesMathematique, BitCounts) {
  EXPECT_EQ(Maths::NombreBits(0), 0);
  EXPECT_EQ(Maths::NombreBits(0xB5), 5);
  const uint8_t tampon[] = {0xFF, 0x01, 0x80, 0xFF};
  // Only three bytes are counted, 8 + 1 + 1; the last 0xFF lies beyond the length and would make
  // it 18.
  EXPECT_EQ(Maths::NombreBitsTampon(tampon, 3), 10u);
}

TEST(RandomMot, AlphabetAndRepeats) {
  // These 22 letters leave out G, I, L and O. The lower-case set below leaves out the same ones,
  // and the digits lack 0, 1 and 6.
  const std::string lettres = "ABCDEFHJKMNPQRSTUVWXYZ";
  for (auto [minuscules, chiffres] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    std::string attendu = lettres + (chiffres ? "2345789" : "") + (minuscules ? "abcdefhjkmnpqrstuvwxyz" : "");
    std::string mot = RandomMot(200, false, minuscules, chiffres);
    ASSERT_EQ(mot.size(), 200u);
    EXPECT_EQ(mot.find_first_not_of(attendu), std::string::npos) << mot;
  }
  // Drawing 21 different letters out of 22 by luck is so unlikely that twenty tries would expose a
  // missing rule.
  for (int essai = 0; essai < 20; ++essai) {
    std::string mot = RandomMot(21, true, false, false);
    EXPECT_EQ(std::set<char>(mot.begin(), mot.end()).size(), 21u) << mot;
  }
  // Longer than the alphabet: the rule cannot apply, and the word is still made.
  std::string long30 = RandomMot(30, true, false, false);
  EXPECT_EQ(long30.size(), 30u);
  EXPECT_LE(std::set<char>(long30.begin(), long30.end()).size(), 22u);
  EXPECT_EQ(RandomMot(0, false, true, true), "");
}

TEST(NomCopie, ProposalsWithSuffix) {
  TNomCopie noms;
  // After the name come the choice of plain numbering, the number of proposals and the greatest
  // length in characters.
  noms.Initialiser("Salle A", false, 3, 50);
  EXPECT_EQ(noms.Suivant(), "Salle A - copie");
  // The first proposal carries no number, so the second one starts at 2.
  EXPECT_EQ(noms.Suivant(), "Salle A - copie  (2)");
  EXPECT_FALSE(noms.EstEpuise());
  EXPECT_EQ(noms.Suivant(), "Salle A - copie  (3)");
  EXPECT_TRUE(noms.EstEpuise());
}

TEST(NomCopie, PlainProposalsAndCuts) {
  TNomCopie noms;
  noms.Initialiser("Groupe", true, 100, 20);
  EXPECT_EQ(noms.Suivant(), "Groupe (1)");
  EXPECT_EQ(noms.Suivant(), "Groupe (2)");

  // The excess is cut from the name, never from the suffix or the number,
  // and counted in characters, not bytes.
  noms.Initialiser("Éléments de géométrie", false, 100, 20);
  EXPECT_EQ(noms.Suivant(), "Éléments de - copie");    // "Éléments de " + suffix, trimmed
  // The suffix with its number takes 13 of the 20 characters, which leaves 7 for the name.
  EXPECT_EQ(noms.Suivant(), "Élément - copie  (2)");

  noms.Initialiser("", false, 100, 20);
  EXPECT_EQ(noms.Suivant(), "");
  noms.Initialiser("Nom", false, 100, 12);  // shorter than the suffix and 4
  EXPECT_EQ(noms.Suivant(), "");
}

}  // namespace
}  // namespace vt
