/*
 * Checks the grid's cell arithmetic on plain numbers, without creating a widget: pixels to cells,
 * cells to rectangles, outer sizes to column widths, and cells to scroll positions. Columns and
 * rows count from 0. Two answers stand for "nothing": AucuneCellule when there is no cell to give,
 * and -1 in a scroll target for an axis that stays where it is. The tables of cases print
 * identifying values on failure, so a new case is just a new entry.
 */
#include "ui/grid/control/GeometrieGrille.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(GeometrieGrille, CelluleDuPixel) {
  struct Cas {
    int32_t x, y, largeur, hauteur;
    TCoordonneeGrille attendu;
  };
  const Cas cas[] = {
      {0, 0, 50, 10, {0, 0}},      {49, 9, 50, 10, {0, 0}},   {50, 10, 50, 10, {1, 1}},
      {-30, -1, 50, 10, {0, 0}},   {10000, 95, 50, 10, {5, 9}},  // past the end: the last cell
      {120, 55, 50, 10, {2, 5}},   {10, 10, 0, 10, AucuneCellule},  // no size yet: no cell
      {10, 10, 50, -3, AucuneCellule},
  };
  // Every case uses 6 columns and 10 rows. The pixel is divided by the cell size and then held
  // inside the grid: 10000 / 50 = 200 falls back to column 5, and -30 comes up to column 0.
  for (const Cas& c : cas)
    EXPECT_EQ(CelluleDuPixel(c.x, c.y, c.largeur, c.hauteur, 6, 10), c.attendu) << c.x << "," << c.y;
  // With no column there is no last cell to fall back on, even though the cell size is valid.
  EXPECT_EQ(CelluleDuPixel(0, 0, 50, 10, 0, 10), AucuneCellule);
  EXPECT_EQ(CaseTitre(75, 50), 1);
  EXPECT_EQ(CaseTitre(75, 0), -1);
}

TEST(GeometrieGrille, RectanglesDesCellulesEtDesBlocs) {
  // Left and top are 2 * 50 + 1 and 3 * 10 + 1. Right is 3 * 50 + 1 but bottom is 4 * 10 + 3, so
  // the two far edges do not follow the same formula.
  EXPECT_EQ(RectangleCellule({2, 3}, 50, 10), (TRect{101, 31, 151, 43}));
  // A block is the union of its corner cells.
  EXPECT_EQ(UnionRectangles(RectangleCellule({1, 0}, 50, 10), RectangleCellule({2, 4}, 50, 10)),
            (TRect{51, 1, 151, 53}));
}

TEST(GeometrieGrille, LargeursDepuisLaFenetre) {
  struct Cas {
    const char* nom;
    int32_t largeur, hauteur, visibles, colCount, minCol;
    int32_t colWidth, visibleCol, largeurFenetre;
    bool visible;
  };
  // Frames 30 wide and 20 high, bevel 0: the cell window is the grid less
  // 30 + 4 across and 20 + 4 down.
  const Cas cas[] = {
      {"6 cells over 300 pixels", 334, 224, 6, 6, 0, 50, 6, 302, true},
      {"minimum raises the width, fewer columns show", 134, 224, 3, 3, 40, 50, 2, 102, true},
      {"no room for a whole cell", 36, 224, 6, 6, 0, 0, 6, 2, false},
      {"minimum wider than the window", 60, 224, 3, 3, 40, 40, 0, 0, false},
  };
  // In the second case 134 - 34 leaves 100 pixels: 100 / 3 = 33 is under the minimum of 40, so 100
  // / 40 = 2 columns show, and they share the room at 50 each. The window is then 2 * 50 + 2 =
  // 102.
  for (const Cas& c : cas) {
    TEntreeDisposition e;
    e.largeur = c.largeur;
    e.hauteur = c.hauteur;
    e.epaisseurColonnes = 20;
    e.epaisseurLignes = 30;
    e.visibleColDemande = c.visibles;
    e.colCount = c.colCount;
    e.rowCount = 6;
    e.minColWidth = c.minCol;
    e.hauteurAscenseurHorizontal = 0;
    const TDispositionGrille d = CalculerDisposition(e);
    EXPECT_EQ(d.colWidth, c.colWidth) << c.nom;
    EXPECT_EQ(d.visibleCol, c.visibleCol) << c.nom;
    EXPECT_EQ(d.fenetreVisible, c.visible) << c.nom;
    // A hidden window has no width worth comparing, so the table's value is ignored for those
    // cases.
    if (c.visible) {
      EXPECT_EQ(d.fenetre.Largeur(), c.largeurFenetre) << c.nom;
    }
  }
}

TEST(GeometrieGrille, LaBarreVerticaleReduitLaLargeur) {
  TEntreeDisposition e;
  e.largeur = 334;
  e.hauteur = 224;
  e.epaisseurColonnes = 20;
  e.epaisseurLignes = 30;
  e.rowCount = 40;  // more rows than shown: a vertical bar
  e.largeurAscenseurVertical = 18;
  const TDispositionGrille d = CalculerDisposition(e);
  EXPECT_TRUE(d.ascenseurV);
  // The bar is taken off before the division: 282 / 6 = 47. The window then adds it back, 47 * 6 +
  // 2 + 18 = 302.
  EXPECT_EQ(d.colWidth, (300 - 18) / 6);
  EXPECT_EQ(d.fenetre.Largeur(), d.colWidth * 6 + 2 + 18);
  EXPECT_EQ(d.hauteurCellules, 40 * d.rowHeight + 2);
}

TEST(GeometrieGrille, CelluleHautGaucheArrondieEtPremiereVisibleTronquee) {
  // 80 / 50 = 1.6 rounds to column 2 here, whereas making a cell visible truncates it to 1.
  EXPECT_EQ(CelluleHautGauche(80, 0, 50, 10).Col, 2);
  TFenetreCellules f{80, 0, 1000, 1000, 50, 10, 3, 5};
  // Column 1 is the first visible one (80 div 50): nothing moves.
  EXPECT_EQ(RendreCelluleVisible(f, {1, 0}), TDefilementCible{});
  EXPECT_EQ(CelluleHautGauche(80, 0, 0, 10), AucuneCellule);
}

TEST(GeometrieGrille, AllerEtRendreVisible) {
  // Scrolled to 100, with 50-pixel columns and 3 of them visible, the window shows columns 2 to 4.
  // Column 7 becomes the last one at (7 - 2) * 50 = 250, and row 9, with 5 rows visible, at (9 -
  // 4) * 10 = 50.
  TFenetreCellules f{100, 0, 400, 300, 50, 10, 3, 5};
  EXPECT_EQ(AllerACellule(f, {2, 5}), (TDefilementCible{-1, 50}));
  EXPECT_EQ(RendreCelluleVisible(f, {7, 2}), (TDefilementCible{250, -1}));  // last visible becomes 7
  EXPECT_EQ(RendreCelluleVisible(f, {0, 9}), (TDefilementCible{0, 50}));
  // The bars stop at their limits.
  EXPECT_EQ(RendreCelluleVisible(f, {20, 80}), (TDefilementCible{400, 300}));
  EXPECT_EQ(AllerACellule(f, {30, 0}), (TDefilementCible{400, -1}));
  // A block longer than the window shows its start.
  EXPECT_EQ(RendreBlocVisible(f, {1, 0, 9, 0}), (TDefilementCible{50, -1}));
  EXPECT_EQ(RendreBlocVisible(f, {4, 0, 5, 0}), (TDefilementCible{150, -1}));
  TFenetreCellules vide{0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(RendreCelluleVisible(vide, {3, 3}), TDefilementCible{});
}

TEST(GeometrieGrille, PouceParIncrements) {
  EXPECT_EQ(PositionPouceParIncrements(100, 149, 50), -1);  // less than a cell: nothing
  // The target is cut down to a multiple of the increment, 173 giving 150, rather than moved by
  // whole steps from 100.
  EXPECT_EQ(PositionPouceParIncrements(100, 173, 50), 150);
  EXPECT_EQ(PositionPouceParIncrements(100, 20, 50), 0);
  EXPECT_EQ(PositionPouceParIncrements(100, 107, 0), 107);  // an increment of 0 counts as 1
}

TEST(GeometrieGrille, StyleDesLignes) {
  struct Cas {
    int32_t n;
    TSeparateurGrille styles[4];
  };
  const Cas cas[] = {{2, {ssPlein, ssDemi, ssPlein, ssDemi}},
                     {4, {ssPlein, ssTiers, ssDemi, ssTiers}},
                     {1, {ssPlein, ssPlein, ssPlein, ssPlein}}};
  for (const Cas& c : cas)
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(StyleLigne(ssDefaut, k, c.n), c.styles[k]) << c.n << " " << k;
  EXPECT_EQ(StyleLigne(ssSeparateur, 1, 2), ssSeparateur);
}

}  // namespace
}  // namespace vt
