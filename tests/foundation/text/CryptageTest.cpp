/*
 * Checks the scrambling of texts in fixed-size buffers: reading back, comparing, refusing odd
 * lengths, and the hexadecimal form. A scrambled buffer starts with four bytes that CrypterTampon
 * leaves as they are, followed by the data. The same call made twice restores that data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Cryptage.h"

namespace vt {
namespace {

TEST(Cryptage, TextsReadBackUnchangedAndCutToTheBuffer) {
  // The literal takes 18 bytes in UTF-8, but its 16 stored bytes exactly fill what the 20-byte
  // buffer has left after the first four.
  const std::string texte = "Mot de passe été";  // 16 characters, 16 code-page bytes
  for (size_t longueur = 0; longueur <= texte.size(); ++longueur) {
    uint8_t tampon[20];
    // "é" is one stored byte: cut by characters, as stored.
    std::string partie = texte.substr(0, longueur);
    // 0xC3 is the first of the two UTF-8 bytes of "é"; a text ending there holds half a character
    // and cannot read back.
    if (!partie.empty() && uint8_t(partie.back()) == 0xC3) continue;
    CrypterChaine(partie, tampon, sizeof tampon);
    EXPECT_EQ(DecrypterChaine(tampon, sizeof tampon), partie);
  }
  // Nine bytes leave five for the text; three cannot even hold the prefix, so the text reads back
  // empty.
  uint8_t petit[9];
  CrypterChaine("abcdefghij", petit, sizeof petit);
  EXPECT_EQ(DecrypterChaine(petit, sizeof petit), "abcde");
  uint8_t minuscule[3];
  CrypterChaine("abc", minuscule, sizeof minuscule);
  EXPECT_EQ(DecrypterChaine(minuscule, sizeof minuscule), "");
}

TEST(Cryptage, EachScramblingDiffersButComparesEqual) {
  uint8_t a[36], b[36], c[36], d[36];
  CrypterChaine("DUPONT", a, sizeof a);
  CrypterChaine("DUPONT", b, sizeof b);
  CrypterChaine("dupont", c, sizeof c);
  CrypterChaine("DURAND", d, sizeof d);
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
  EXPECT_EQ(std::string_view(reinterpret_cast<char*>(a) + 4, 6).find("DUPONT"), std::string_view::npos);
  EXPECT_EQ(ComparerTamponsCryptes(a, b, sizeof a), 0);
  EXPECT_EQ(ComparerTamponsCryptes(a, c, sizeof a), 0);
  // The order is that of the clear texts: P comes before R.
  EXPECT_EQ(ComparerTamponsCryptes(a, d, sizeof a), -1);
  EXPECT_EQ(ComparerTamponsCryptes(d, a, sizeof a), 1);
  EXPECT_EQ(ComparerTamponsCryptes(a, a, sizeof a), 0);
}

TEST(Cryptage, KeystreamIsStable) {
  // Stored secrets depend on the generator never changing.
  uint8_t tampon[14] = {0x12, 0x34, 0x56, 0x78, 'S', 'E', 'C', 'R', 'E', 'T', 0, 0, 0, 0};
  CrypterTampon(tampon, sizeof tampon, 4, false);
  EXPECT_EQ(EnHexa(tampon, sizeof tampon), "12345678C48427D9CE7E63FDE60E");
  CrypterTampon(tampon, sizeof tampon, 4, false);
  // The zero bytes after the word are restored too and end the C string.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(tampon) + 4), "SECRET");
}

TEST(Cryptage, OddDataLengths) {
  uint8_t tampon[7] = {1, 2, 3, 4, 'a', 'b', 'c'};
  // With false, three data bytes are refused before any is changed; with true, only whole pairs
  // are scrambled.
  EXPECT_THROW(CrypterTampon(tampon, sizeof tampon, 4, false), ERangeError);
  EXPECT_EQ(tampon[4], 'a');
  CrypterTampon(tampon, sizeof tampon, 4, true);
  EXPECT_NE(tampon[4], 'a');
  EXPECT_EQ(tampon[6], 'c');  // the odd last byte is left as it is
  uint8_t un[5] = {1, 2, 3, 4, 'z'};
  CrypterTampon(un, sizeof un, 4, true);
  EXPECT_EQ(un[4], 'z');
}

TEST(Cryptage, HexadecimalForm) {
  const uint8_t octets[] = {0, 171, 255};
  EXPECT_EQ(EnHexa(octets, 3), "00ABFF");
  uint8_t lus[3] = {7, 7, 7};
  EXPECT_TRUE(DepuisHexa("00ABFF", lus, 3));
  EXPECT_EQ(std::memcmp(lus, octets, 3), 0);
  // Each form breaks one rule: case, length or digit. The first byte must stay 7 even where its
  // own pair is valid.
  for (const char* mauvais : {"00abff", "00ABF", "00ABFF00", "00ABFG", "0 ABFF"}) {
    uint8_t garde[3] = {7, 7, 7};
    EXPECT_FALSE(DepuisHexa(mauvais, garde, 3)) << mauvais;
    EXPECT_EQ(garde[0], 7) << mauvais;
  }
  EXPECT_TRUE(DepuisHexa("", nullptr, 0));
  try {
    DepuisHexaOuErreur("zz", lus, 1);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
  }
}

}  // namespace
}  // namespace vt
