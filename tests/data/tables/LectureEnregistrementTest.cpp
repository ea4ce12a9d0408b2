#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"

namespace vt::essai {
namespace {

#pragma pack(push, 1)
struct TypeArticleImpair {
  uint32_t code;
  uint8_t octets[3];  // odd size
};
#pragma pack(pop)

// A copy routine that marks what it copies, to tell which way a read went.
void CopierEnMarquant(const void* source, void* destination) {
  std::memcpy(destination, source, sizeof(TypeArticleImpair));
  static_cast<TypeArticleImpair*>(destination)->octets[2] = 0xEE;
}

// A read leaves the buffer holding the record and zeros past it, or zeros
// alone, whatever the buffer held before, with or without a copy routine.
TEST(LectureEnregistrement, LeTamponTientLArticlePuisDesZerosOuRienQueDesZeros) {
  for (bool routine : {false, true}) {
    SCOPED_TRACE(routine ? "copy routine" : "bytes");
    TypeArticleImpair* xi = nullptr;
    XiCreer(xi, 0, sizeof(TypeArticleImpair), 0, routine ? &CopierEnMarquant : nullptr);
    const TypeArticleImpair article{0x01020304, {7, 8, 9}};
    const uint32_t numero = XiAjouterDepuis(xi, &article);
    ASSERT_NE(numero, 0u);
    TypeArticleImpair attendu = article;
    if (routine) attendu.octets[2] = 0xEE;

    struct Cas {
      uint32_t numero;
      uint32_t taille;  // of the buffer given
      bool lu;
    };
    const Cas cas[] = {
        {numero, sizeof(TypeArticleImpair), true},
        {numero, sizeof(TypeArticleImpair) + 5, true},  // a wider buffer: its tail is cleared
        {numero + 1, sizeof(TypeArticleImpair) + 5, false},
        {0, sizeof(TypeArticleImpair), false},
    };
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << "numero " << c.numero << " taille " << c.taille);
      std::vector<uint8_t> tampon(c.taille, 0xAB);
      EXPECT_EQ(LireEnregistrement(xi, c.numero, tampon.data(), c.taille), c.lu);
      std::vector<uint8_t> voulu(c.taille, 0);
      if (c.lu) std::memcpy(voulu.data(), &attendu, sizeof attendu);
      EXPECT_EQ(tampon, voulu);
    }
    if (!routine) {
      // A buffer narrower than the record gets what it holds, and nothing is
      // written past it.
      std::vector<uint8_t> etroit(sizeof(TypeArticleImpair) + 4, 0xAB);
      EXPECT_TRUE(LireEnregistrement(xi, numero, etroit.data(), 4));
      std::vector<uint8_t> voulu(etroit.size(), 0xAB);
      std::memcpy(voulu.data(), &attendu, 4);
      EXPECT_EQ(etroit, voulu);
    }
    std::vector<uint8_t> tampon(8, 0xAB);
    EXPECT_FALSE(LireEnregistrement(nullptr, numero, tampon.data(), 8));
    EXPECT_EQ(tampon, std::vector<uint8_t>(8, 0));
    XiDetruire(xi);
  }
}

}  // namespace
}  // namespace vt::essai
