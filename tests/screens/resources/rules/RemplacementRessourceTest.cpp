#include "screens/resources/rules/RemplacementRessource.h"

#include <gtest/gtest.h>

namespace vt::essai {
namespace {

// O the starting resource, A and B two of the course's other resources of
// the kind, X and Y two resources foreign to the course.
TEST(RemplacementRessource, CodeDeChaqueDeplacement) {
  constexpr uint32_t O = 10, A = 11, B = 12, X = 20, Y = 21;
  const std::vector<uint32_t> s{O, A, B};
  struct Cas {
    uint32_t cible, r;
    uint8_t code;
  };
  const Cas cas[] = {
      {O, O, 1}, {X, X, 1}, {A, A, 1},  // the same row
      {O, X, 2}, {O, A, 6},             // first move off the starting row
      {X, Y, 3}, {X, O, 4}, {X, A, 5},  // from a foreign resource
      {A, X, 7}, {A, O, 8}, {A, B, 9},  // from one of the course's resources
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CodeRemplacementRessource(O, c.cible, c.r, s), c.code) << c.cible << " -> " << c.r;
}

TEST(RemplacementRessource, LegendeBesideLaFicheDansSonMoniteur) {
  using R = TRectangleEcran;
  const R moniteur{0, 0, 1920, 1080};
  const R legende{0, 0, 329, 361};
  struct Cas {
    R fiche;
    std::optional<R> attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {{500, 100, 900, 600}, R{171, 100, 500, 461}, "left of the sheet, tops aligned"},
      {{100, 100, 500, 600}, R{100, 600, 429, 961}, "no room on the left: below"},
      {{100, 600, 500, 900}, R{100, 239, 429, 600}, "nor below: above"},
      {{100, 200, 500, 900}, R{500, 200, 829, 561}, "only on the right"},
      {{100, 0, 1900, 1080}, std::nullopt, "nowhere: it stays"},
  };
  for (const Cas& c : cas) {
    const auto p = PositionFicheLegende(legende, c.fiche, moniteur, true);
    ASSERT_EQ(p.has_value(), c.attendu.has_value()) << c.quoi;
    if (!p) continue;
    EXPECT_EQ(std::tie(p->Gauche, p->Haut, p->Droite, p->Bas),
              std::tie(c.attendu->Gauche, c.attendu->Haut, c.attendu->Droite, c.attendu->Bas))
        << c.quoi;
  }
  // Not forced: a legend away from the sheet stays where the planner put it.
  EXPECT_FALSE(PositionFicheLegende({1500, 700, 1829, 1061}, {500, 100, 900, 600}, moniteur, false));
  EXPECT_TRUE(PositionFicheLegende({600, 200, 929, 561}, {500, 100, 900, 600}, moniteur, false));
  // A second monitor on the left, with negative coordinates.
  const auto p = PositionFicheLegende(legende, {-1500, 50, -1000, 500}, R{-1920, 0, 0, 1080}, true);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Gauche, -1829);
  EXPECT_FALSE(PositionFicheLegende(legende, {0, 0, 10, 10}, std::nullopt, true)) << "no monitor";
}

}  // namespace
}  // namespace vt::essai
