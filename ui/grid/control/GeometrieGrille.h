#pragma once
// The arithmetic of the grid control, without Qt: cells under a pixel, cell
// rectangles, the layout of the cell window and the title strips, the
// top-left cell of a scroll position, the scroll needed to keep a cell or a
// block in view, and the style of each line. The widget only paints and moves
// what these functions compute.

#include <cstdint>

#include "foundation/drawing/Geometrie.h"

namespace vt {

// A cell, column first, counted from 0.
struct TCoordonneeGrille {
  int32_t Col = 0;
  int32_t Row = 0;
  friend bool operator==(const TCoordonneeGrille&, const TCoordonneeGrille&) = default;
};
using TGrilleCoord = TCoordonneeGrille;

// The answer of a cell question while the cells have no size yet: dividing by
// a width of 0 would crash, and a clamped answer would name a cell that is not
// shown.
inline constexpr TCoordonneeGrille AucuneCellule{-1, -1};

enum TSeparateurGrille : uint8_t { ssDefaut, ssSeparateur, ssPlein, ssDemi, ssTiers };
enum TDirectionStyle : uint8_t { ssHorizontal, ssVertical };
using TCadreStyle = TDirectionStyle;

// The cell of a pixel of the cell area, clamped to the grid; AucuneCellule
// while a cell size is below 1 or the grid has no cell.
TCoordonneeGrille CelluleDuPixel(int32_t x, int32_t y, int32_t colWidth, int32_t rowHeight, int32_t colCount,
                                 int32_t rowCount) noexcept;
// Left = c x width + 1, Right = Left + width; Top = r x height + 1, Bottom =
// Top + height + 2 (the bottom keeps two pixels more, as the painting needs).
TRect RectangleCellule(TCoordonneeGrille c, int32_t colWidth, int32_t rowHeight) noexcept;
TRect UnionRectangles(const TRect& a, const TRect& b) noexcept;
// The title under a pixel of a title strip, from 0; -1 while the size is below 1.
int32_t CaseTitre(int32_t pixel, int32_t taille) noexcept;

// The top-left cell of a scroll position, rounded to the nearest cell.
TCoordonneeGrille CelluleHautGauche(int32_t posH, int32_t posV, int32_t colWidth, int32_t rowHeight) noexcept;

// A scroll bar's new position, or -1 to leave it alone.
struct TDefilementCible {
  int32_t posH = -1;
  int32_t posV = -1;
  friend bool operator==(const TDefilementCible&, const TDefilementCible&) = default;
};
struct TFenetreCellules {
  int32_t posH = 0, posV = 0;    // bar positions in pixels
  int32_t maxH = 0, maxV = 0;    // their limits
  int32_t colWidth = 0, rowHeight = 0;
  int32_t visibleCol = 0, visibleRow = 0;
};
TDefilementCible AllerACellule(const TFenetreCellules& f, TCoordonneeGrille c) noexcept;
TDefilementCible RendreCelluleVisible(const TFenetreCellules& f, TCoordonneeGrille c) noexcept;
// The block as first column, first row, last column, last row.
TDefilementCible RendreBlocVisible(const TFenetreCellules& f, const TRect& bloc) noexcept;

// Scrolling by whole cells: the bar's position after a thumb drag, or -1 when
// the drag is shorter than one increment. An increment of 0 counts as 1.
int32_t PositionPouceParIncrements(int32_t positionBarre, int32_t positionPouce, int32_t increment) noexcept;

// The style of a line once the owner's choice is known: the default is a full
// line every n cells, a half line in the middle, a third line elsewhere.
TSeparateurGrille StyleLigne(TSeparateurGrille choix, int32_t k, int32_t n) noexcept;

// What the layout reads.
struct TEntreeDisposition {
  int32_t largeur = 0, hauteur = 0;  // the grid
  int32_t biseau = 0;                // the grid's bevel sum
  int32_t epaisseurColonnes = 41, epaisseurLignes = 30;
  int32_t margeDroite = 0, margeBasse = 0;
  int32_t colCount = 6, rowCount = 20;
  int32_t visibleColDemande = 6, visibleRowDemande = 6;
  int32_t minColWidth = 0, minRowHeight = 0;
  int32_t largeurAscenseurVertical = 16, hauteurAscenseurHorizontal = 16;
  TCadreStyle cadrePrioritaire = ssHorizontal;
};
// What it decides. The cell window and the frames are in grid pixels.
struct TDispositionGrille {
  int32_t colWidth = 0, rowHeight = 0;
  int32_t visibleCol = 0, visibleRow = 0;
  bool ascenseurH = false, ascenseurV = false;
  bool fenetreVisible = false;  // false: no room for one whole cell
  TRect fenetre;                // the scroll box, bars included
  int32_t largeurCellules = 0, hauteurCellules = 0;  // the whole cell area
  TRect cadreColonnes, cadreLignes;
};
TDispositionGrille CalculerDisposition(const TEntreeDisposition& e) noexcept;

}  // namespace vt
