/*
 * Pins down the order that the key comparison functions give, each answering exactly -1, 0 or 1.
 * Fixed tables and hand-built keys cover numbers, raw bytes, short strings, arrays, months and
 * sets of weeks. The short-string comparison is then checked in bulk against the general
 * collation, reached by converting the Windows-1252 bytes to UTF-8, so that the two agree on order
 * and not only on equality.
 */
#include "foundation/text/ComparaisonsCles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"

namespace vt {
namespace {

TEST(ComparaisonsCles, NumbersAscendingAndDescending) {
  // 4294967295 has its top bit set: read as signed it is -1 and would sort before 1. The pair -1
  // and 1 below checks the opposite mistake, since -1 read as unsigned would be the greater.
  uint32_t petit = 1, grand = 4294967295u;
  int32_t moins = -1, plus = 1;
  uint8_t b0 = 0, b1 = 1;
  // The comparisons share one signature, so a function pointer lets keys of different types go
  // through a single loop. The key pointers refer to the locals above, which must outlive the
  // table.
  struct Cas {
    const char* quoi;
    TFonctionComparaisonCle f;
    const void* a;
    const void* b;
    uint32_t longueur;
    int32_t attendu;
  };
  const Cas cas[] = {
      {"cardinal non signé", ComparerCardinal, &petit, &grand, 4, -1},
      {"cardinal décroissant", ComparerCardinalDecroissant, &petit, &grand, 4, 1},
      {"cardinal égal", ComparerCardinalDecroissant, &grand, &grand, 4, 0},
      {"integer signé", ComparerInteger, &moins, &plus, 4, -1},
      {"byte", ComparerByte, &b1, &b0, 1, 1},
      {"byte décroissant: 1 avant 0", ComparerByteDecroissant, &b1, &b0, 1, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(c.f(c.a, c.b, c.longueur), c.attendu) << c.quoi;
}

TEST(ComparaisonsCles, BytesUnsignedFirstDifferenceDecides) {
  // Index 1 decides: 0x80 is 128 against 127, but would be -128 as a signed char. The last bytes,
  // 0 against 9, point the other way and must not count.
  const uint8_t a[] = {1, 0x80, 0}, b[] = {1, 0x7F, 9};
  EXPECT_EQ(ComparerOctets(a, b, 3), 1);
  EXPECT_EQ(ComparerOctetsDecroissant(a, b, 3), -1);
  EXPECT_EQ(ComparerOctets(a, b, 1), 0);
  EXPECT_EQ(ComparerOctets(a, b, 0), 0);
}

TEST(ComparaisonsCles, KeysAtUnalignedOffsets) {
  // Keys sit at any offset of packed records.
  uint8_t ra[9] = {}, rb[9] = {};
  // Copying byte by byte to offset 1 avoids a misaligned uint32_t access, which C++ leaves
  // undefined.
  uint32_t x = 300, y = 299;
  std::memcpy(ra + 1, &x, 4);
  std::memcpy(rb + 1, &y, 4);
  EXPECT_EQ(ComparerCardinal(ra + 1, rb + 1, 4), 1);
}

TEST(ComparaisonsCles, ShortStringsWithoutCase) {
  auto a = TypeChaineCourte30::De("Élève Dupont");
  auto b = TypeChaineCourte30::De("éLÈVE DUPONT");
  auto c = TypeChaineCourte30::De("Eleve Martin");
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &b), 0);
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &b, sizeof a), 0);
  // D before M gives -1 although É meets E first: the accent does not decide ahead of the later
  // letters.
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &c, sizeof a), -1);
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&c, &a, sizeof a), 1);
  EXPECT_EQ(ComparerChainesSansCasse("abc", "ABD"), -1);

  // A corrupt length byte is bounded by the key's width.
  TypeChaineCourte<3> d = TypeChaineCourte<3>::De("abc"), e = TypeChaineCourte<3>::De("ABC");
  d.longueur = e.longueur = 200;
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&d, &e, sizeof d), 0);
}

// Short keys are compared without converting them when both are ASCII; every
// answer must stay the collation's, with accents, ligatures, bytes that
// Windows-1252 leaves undefined and a NUL byte mixed in after equal prefixes.
TEST(ComparaisonsCles, ShortKeysWithoutCaseFollowTheCollation) {
  // '_' and '[' lie between 'Z' and 'a' in ASCII, so folding to upper or to lower case places them
  // differently against letters. The letters o, e and s are there to meet the ligatures œ and ß,
  // which contain them.
  const char alphabet[] = {'a', 'B', 'z', 'Z', '_', '[', '0', ' ', 'o', 'e', 's', '\0',
                           '\xE9', '\xC9', '\x81', '\x9C', '\xDF', '\xE6'};
  std::vector<std::string> textes{""};
  // Each pass extends only the texts added by the pass before, from debut to fin; fin is read
  // first because push_back moves the end. With 18 characters this gives 1 + 18 + 324 + 5832 =
  // 6175 texts of 0 to 3 characters.
  for (size_t debut = 0; textes.back().size() < 3;) {
    const size_t fin = textes.size();
    for (size_t k = debut; k < fin; ++k)
      for (char c : alphabet) textes.push_back(textes[k] + c);
    debut = fin;
  }
  auto oracle = [](const std::string& a, const std::string& b) -> int32_t {
    return a == b ? 0 : ComparerTexteSansCasse(Cp1252VersUtf8(a), Cp1252VersUtf8(b));
  };
  size_t ecarts = 0;
  // The steps keep about 1.8 million of the 38 million pairs. As 7 shares no factor with 18, every
  // last character still comes up on the left side.
  for (size_t i = 0; i < textes.size(); i += 7)
    for (size_t j = 0; j < textes.size(); j += 3) {
      TypeChaineCourte30 ca, cb;
      // Length and characters are set directly so that raw bytes, NUL included, reach the
      // comparison unchanged.
      ca.longueur = uint8_t(textes[i].size());
      cb.longueur = uint8_t(textes[j].size());
      std::memcpy(ca.caracteres, textes[i].data(), textes[i].size());
      std::memcpy(cb.caracteres, textes[j].data(), textes[j].size());
      // Every mismatch is counted, but only the first four are printed.
      if (ComparerChainesCourtesSansCasse(&ca, &cb, sizeof ca) != oracle(textes[i], textes[j]) && ++ecarts < 5)
        ADD_FAILURE() << '"' << textes[i] << "\" against \"" << textes[j] << '"';
    }
  EXPECT_EQ(ecarts, 0u);
}

TEST(ComparaisonsCles, ArraysOfNumbers) {
  const uint32_t a[] = {1, 5}, b[] = {1, 7};
  // The length is in bytes: 8 covers both numbers and 5 against 7 decides, while 4 covers only the
  // equal first ones.
  EXPECT_EQ(ComparerTableauxCardinal(a, b, 8), -1);
  EXPECT_EQ(ComparerTableauxCardinal(a, b, 4), 0);
  const double x[] = {1.0, 2.0}, y[] = {1.0 + 1e-14, 1.5};
  EXPECT_EQ(ComparerTableauxDouble(x, y, 8), 0);  // within tolerance
  // The first pair must count as equal for 2.0 against 1.5 to decide; an exact comparison would
  // stop at 1.0 and answer -1.
  EXPECT_EQ(ComparerTableauxDouble(x, y, 16), 1);
}

TEST(ComparaisonsCles, MonthsOfDatesIgnoreDays) {
  struct Cas {
    TDateTime a, b;
    int32_t attendu;
  };
  // The first row spans 30.75 days within one month. The last shows the year ranking before the
  // month: January 2025 follows December 2024 although 1 is less than 12.
  const Cas cas[] = {
      {EncoderDate(2024, 3, 1), EncoderDate(2024, 3, 31) + 0.75, 0},
      {EncoderDate(2024, 3, 31), EncoderDate(2024, 4, 1), -1},
      {EncoderDate(2025, 1, 1), EncoderDate(2024, 12, 31), 1},
  };
  for (const auto& c : cas) EXPECT_EQ(ComparerMoisDates(&c.a, &c.b), c.attendu);
}

TEST(ComparaisonsCles, DomainsByFirstDifferingWeek) {
  auto s = [](std::initializer_list<int> semaines) {
    TypeDomaineHebdomadaire d;
    for (int w : semaines) d.Inclure(w);
    return d;
  };
  TypeDomaineHebdomadaire a = s({2, 9}), b = s({3}), c = s({2, 9});
  // c now differs from a in its bytes but not in its weeks, so a plain byte comparison would not
  // answer 0 below.
  c.octets[0] |= 1;  // outside weeks 1 to 52
  EXPECT_EQ(ComparerDomaines(&a, &b), -1);  // week 2 held by a only
  EXPECT_EQ(ComparerDomaines(&b, &a), 1);
  EXPECT_EQ(ComparerDomaines(&a, &c), 0);
  TypeDomaineHebdomadaire vide;
  // The domain holding the first differing week comes first, so the empty one sorts after {3}.
  EXPECT_EQ(ComparerDomaines(&vide, &b), 1);
}

}  // namespace
}  // namespace vt
