// The drag of the default-availability page: which way it paints, what a
// move paints over the codes of the press, and the way back to the origin.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/settings/rules/PeintureStandard.h"

namespace vt {
namespace {

constexpr uint32_t I = PaireIndisponibiliteStandard, V = PaireVoeuStandard;

// Two days of three places: place = day x 3 + row.
TPeintureStandard Peinture(std::vector<uint32_t> codes) {
  TPeintureStandard p(3);
  p.Codes() = std::move(codes);
  return p;
}

TEST(PeintureStandard, DragsAsATable) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> avant;
    uint8_t pinceau;
    TypeCellulePeinte depart;
    std::vector<TypeCellulePeinte> chemin;
    std::vector<uint32_t> apres;
    bool ajoute;
  };
  const Cas cas[] = {
      {"free cell, unavailability: paints the rectangle", {0, 0, 0, 0, 0, 0}, 1, {0, 0}, {{1, 1}},
       {I, I, 0, I, I, 0}, true},
      {"unavailable cell, unavailability: clears", {I, I, I, I, 0, 0}, 1, {0, 0}, {{1, 1}},
       {0, 0, I, 0, 0, 0}, false},
      {"wish over unavailable cells: both flags", {I, 0, 0, 0, 0, 0}, 0, {0, 0}, {{0, 1}},
       {I | V, V, 0, 0, 0, 0}, true},
      {"upwards and leftwards", {0, 0, 0, 0, 0, 0}, 1, {1, 2}, {{0, 1}}, {0, I, I, 0, I, I}, true},
      {"shrinking repaints over the press", {0, 0, 0, 0, 0, 0}, 0, {0, 0}, {{1, 2}, {0, 1}},
       {V, V, 0, 0, 0, 0}, true},
      {"back to the origin: only the origin", {0, 0, 0, 0, 0, 0}, 1, {0, 0}, {{1, 2}, {0, 0}},
       {I, 0, 0, 0, 0, 0}, true},
      {"values below the flags dropped at the press", {I | 7, 5, 0, 0, 0, 0}, 0, {1, 0}, {{1, 0}},
       {I, 0, 0, V, 0, 0}, true},
      {"cells outside the grid ignored", {0, 0, 0, 0, 0, 0}, 1, {1, 1}, {{4, 9}}, {0, 0, 0, 0, I, I}, true},
  };
  for (const Cas& c : cas) {
    TPeintureStandard p = Peinture(c.avant);
    p.Appuyer(c.depart, c.pinceau);
    TypeCellulePeinte a, b;
    for (TypeCellulePeinte cellule : c.chemin) EXPECT_TRUE(p.Deplacer(cellule, a, b)) << c.nom;
    p.Relacher();
    EXPECT_EQ(p.Codes(), c.apres) << c.nom;
    EXPECT_EQ(p.Ajoute(), c.ajoute) << c.nom;
    EXPECT_FALSE(p.EnCours()) << c.nom;
  }
}

// The first move paints the pressed cell; moving again over the last cell
// changes nothing, and nothing moves once released.
TEST(PeintureStandard, MovesOverTheSameCell) {
  TPeintureStandard p = Peinture({0, 0, 0, 0, 0, 0});
  TypeCellulePeinte a, b;
  EXPECT_FALSE(p.Deplacer({0, 0}, a, b));
  p.Appuyer({0, 1}, 1);
  EXPECT_TRUE(p.Deplacer({0, 1}, a, b));
  EXPECT_EQ(p.Codes()[1], I);
  EXPECT_FALSE(p.Deplacer({0, 1}, a, b));
  EXPECT_TRUE(p.Deplacer({1, 1}, a, b));
  EXPECT_EQ(a, (TypeCellulePeinte{0, 1}));
  EXPECT_EQ(b, (TypeCellulePeinte{1, 1}));
  p.Relacher();
  EXPECT_FALSE(p.Deplacer({1, 2}, a, b));
  EXPECT_EQ(p.Codes(), (std::vector<uint32_t>{0, I, 0, 0, I, 0}));
}

}  // namespace
}  // namespace vt
