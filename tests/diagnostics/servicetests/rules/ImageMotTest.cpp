// The pictures handed to the services by the self-tests: the word is really
// drawn, from (10, 10), on a white bitmap of the size asked.

#include <gtest/gtest.h>

#include <QImage>

#include "diagnostics/servicetests/rules/ImageMot.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

namespace vt {
namespace {

struct Encre {
  int points = 0;
  int gauche = 1 << 30, haut = 1 << 30;
};

Encre EncreDe(const QImage& image) {
  Encre e;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ++e.points;
        e.gauche = std::min(e.gauche, x);
        e.haut = std::min(e.haut, y);
      }
  return e;
}

TEST(ImageMot, LeMotEstDessineDepuisDixDix) {
  essai::PreparerProgramme();
  const std::string octets = OctetsImageMot(180, 60, "Bonjour");
  ASSERT_GT(octets.size(), 54u);
  EXPECT_EQ(octets.substr(0, 2), "BM");
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size()), "BMP"));
  EXPECT_EQ(image.size(), QSize(180, 60));
  const Encre e = EncreDe(image);
  EXPECT_GT(e.points, 20) << "no word on the picture";
  EXPECT_GE(e.gauche, 10);
  EXPECT_GE(e.haut, 10);

  // No word: a white picture; another word: other bytes.
  QImage blanche;
  const std::string vide = OctetsImageMot(180, 60, "");
  ASSERT_TRUE(blanche.loadFromData(reinterpret_cast<const uchar*>(vide.data()), int(vide.size()), "BMP"));
  EXPECT_EQ(EncreDe(blanche).points, 0);
  EXPECT_NE(OctetsImageMot(180, 60, "Bonsoir"), octets);
}

}  // namespace
}  // namespace vt
