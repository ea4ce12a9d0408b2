#include <gtest/gtest.h>

#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {
namespace {

TEST(SkinScrollBar, PlageEnUneFois) {
  struct Cas {
    int32_t min, max, page, position;
    TPlageBarre attendue;
  };
  // The position stays within minimum .. maximum - page + 1, Qt's last thumb position.
  const Cas cas[] = {
      {0, 32767, 1, 500, {0, 32767, 1, 500}},
      {0, 99, 10, 95, {0, 90, 10, 90}},
      {0, 99, 10, -4, {0, 90, 10, 0}},
      {5, 8, 20, 7, {5, 5, 20, 5}},  // a page larger than the range
      {0, 10, 0, 12, {0, 10, 0, 10}},
  };
  for (const Cas& k : cas) {
    const TPlageBarre p = PlageBarreQt(k.min, k.max, k.page, k.position);
    EXPECT_EQ(p.maximum, k.attendue.maximum) << k.max << "/" << k.page;
    EXPECT_EQ(p.position, k.attendue.position) << k.position;
  }
  TQLbsSkinScrollBar barre(Qt::Vertical);
  int changements = 0;
  QObject::connect(&barre, &QScrollBar::valueChanged, [&] { ++changements; });
  barre.AffecterPlage(0, 99, 10, 50);
  EXPECT_EQ(barre.maximum(), 90);
  EXPECT_EQ(barre.pageStep(), 10);
  EXPECT_EQ(barre.value(), 50);
  EXPECT_EQ(changements, 0);  // set in one go, without a notification
}

}  // namespace
}  // namespace vt
