// The outline of the course sheet window: which points of the window it
// keeps, reduced and extended.

#include <gtest/gtest.h>

#include "screens/courses/fiche/ContourFicheCours.h"

namespace vt::essai {
namespace {

// Builds the outline for a reduced and an extended window and tests one point per case, inside or
// outside. On the reduced one, at height 200, x = 5 falls in the margin of 14 and is out, while x
// = 20 is in. On the extended one, x = 260 is past the useful width of 250 and is out.
TEST(ContourFicheCours, HeadBodyHollowCornersFootAndNotch) {
  TypeGeometrieContour reduite;
  reduite.largeur = reduite.largeurUtile = 300;
  reduite.hauteur = 400;
  reduite.marge = 14;
  reduite.hauteurTete = 60;
  reduite.hautEncoche = 62;
  TypeGeometrieContour etendue = reduite;
  etendue.etendue = true;
  etendue.largeurUtile = 250;
  etendue.hautEncoche = 100;
  struct Cas {
    const char* nom;
    const TypeGeometrieContour& g;
    QPoint point;
    bool dedans;
  } cas[] = {
      {"head, left", reduite, {2, 2}, true},
      {"head, right", reduite, {298, 10}, true},
      {"hollow corner under the head", reduite, {5, 55}, false},
      {"hollow right corner", reduite, {295, 55}, false},
      {"beside the body", reduite, {5, 200}, false},
      {"body", reduite, {20, 200}, true},
      {"foot", reduite, {150, 395}, true},
      {"foot's rounded corner", reduite, {15, 399}, false},
      {"notch beside the weeks column", etendue, {245, 80}, true},
      {"under the notch", etendue, {260, 200}, false},
      {"right of the useful width in the head", etendue, {270, 10}, false},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case's name
  // tells which point went wrong.
  for (const auto& c : cas) EXPECT_EQ(ContourFicheCours(c.g).contains(c.point), c.dedans) << c.nom;
}

}  // namespace
}  // namespace vt::essai
