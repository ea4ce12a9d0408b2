/*
 * Checks version comparison, text form and memory layout. Comparisons look at a given number of
 * leading components, and the first one that differs decides.
 */
#include "foundation/services/Version.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vt {
namespace {

const TypeVersion V7075 = TypeVersion::De("P", 7, 0, 7, 5);
const TypeVersion V7100 = TypeVersion::De("", 7, 1, 0, 0);

// n is how many components are looked at. With 1, 7 equals 7; with 2, 0 < 1 makes the first
// version older. With 0 every comparison is false, even a version's equality with itself.
TEST(Version, ComparaisonsSurLesPremieresComposantes) {
  struct Cas {
    int32_t n;
    bool anterieure, anterieureOuEgale, egale;
  };
  // 7.0.7.5 against 7.1.0.0: the second component decides once it is looked at.
  for (const Cas& c : {Cas{0, false, false, false}, Cas{1, false, true, true}, Cas{2, true, true, false},
                       Cas{4, true, true, false}}) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(EstAnterieureA(V7075, V7100, c.n), c.anterieure);
    EXPECT_EQ(EstAnterieureOuEgaleA(V7075, V7100, c.n), c.anterieureOuEgale);
    EXPECT_EQ(EgaleA(V7075, V7100, c.n), c.egale);
  }
  EXPECT_FALSE(EstAnterieureA(V7100, V7075, 4));
  EXPECT_FALSE(EgaleA(V7075, V7075, 0));
}

TEST(Version, ComparaisonsAvecDesValeurs) {
  TypeVersion v = TypeVersion::De("", 6, 0, 99, 0);
  EXPECT_FALSE(EstAnterieureAValeurs(v, 6, 0, 99, 0, 4));
  EXPECT_TRUE(EstAnterieureOuEgaleA(v, {6, 0, 99, 0}));
  EXPECT_FALSE(EstAnterieureA(v, {6, 0, 99, 0}));
  // The list's length sets how many components count: {6, 1} compares two, and 0 < 1 decides. An
  // empty list compares none, hence false.
  EXPECT_TRUE(EstAnterieureA(v, {6, 1}));
  EXPECT_FALSE(EstAnterieureA(v, {}));
  EXPECT_FALSE(EstAnterieureOuEgaleA(v, {}));
  // Components are unsigned.
  TypeVersion grande = TypeVersion::De("", 4294967295u, 0, 0, 0);
  // Read as signed, 4294967295 would be -1 and this comparison would turn round.
  EXPECT_TRUE(EstAnterieureA(TypeVersion::De("", 1, 0, 0, 0), grande, 1));
  EXPECT_FALSE(EstAnterieureAValeurs(grande, 1, 0, 0, 0, 1));
}

TEST(Version, Texte) {
  EXPECT_EQ(EnTexte(V7075, true, 4, "Version"), "P Version 7.0.7.5");
  EXPECT_EQ(EnTexte(V7075, false, 4, "Version"), "7.0.7.5");
  // The word Version is left out along with the empty prefix, even though the flag is true.
  EXPECT_EQ(EnTexte(V7100, true, 4, "Version"), "7.1.0.0");
  EXPECT_EQ(EnTexte(V7075, false, 2, ""), "7.0");
  EXPECT_EQ(EnTexte(V7075, false, 0, ""), "");
}

TEST(Version, DisposeeOctetParOctet) {
  TypeVersion v = TypeVersion::De("VELTARO", 7, 0, 7, 5);
  const auto* o = reinterpret_cast<const uint8_t*>(&v);
  EXPECT_EQ(o[0], 7);
  EXPECT_EQ(std::memcmp(o + 1, "VELTARO", 7), 0);
  EXPECT_EQ(o[8], 0);  // beyond the length, zeros
  const uint8_t composantes[16] = {7, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0};
  // One length byte and 255 characters put the components at offset 256, as four 32-bit integers
  // with the low byte first: 7, 0, 7, 5.
  EXPECT_EQ(std::memcmp(o + 256, composantes, 16), 0);
}

}  // namespace
}  // namespace vt
