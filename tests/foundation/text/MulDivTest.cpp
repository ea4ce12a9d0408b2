#include <gtest/gtest.h>

#include "foundation/text/MethodesMathematique.h"

namespace vt {
namespace {

TEST(MulDiv, ArrondiAuPlusPresEtCasLimites) {
  struct Cas {
    int32_t a, b, c, attendu;
  };
  for (const Cas& k : {Cas{10, 3, 4, 8},         // 7.5 rounds up
                       Cas{-10, 3, 4, -8},       // halves away from zero
                       Cas{10, -3, -4, 8},       // two negatives
                       Cas{7, 1, 3, 2},          // 2.33
                       Cas{441, 5, 10, 221},     // a gauge half full
                       Cas{2000000000, 3, 2, -1},  // does not fit
                       Cas{2000000000, 2, 4, 1000000000},  // the product exceeds 32 bits
                       Cas{5, 5, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << k.a << "*" << k.b << "/" << k.c);
    EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.attendu);
  }
}

}  // namespace
}  // namespace vt
