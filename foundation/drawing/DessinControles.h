#pragma once
// The geometry of the skinned controls' drawing: where a glyph and its caption
// go in a button, the pixels of a dotted focus frame, and the shape of a
// control's window region. The drawing itself belongs to the toolkit, which
// measures the caption, paints and builds the region from these.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"

namespace vt {

// The glyph's side of a button; the caption is on the other side.
enum TbsButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Top-left corners of the caption and the glyph in a rectangle. A margin of
// exactly -1 centres glyph and caption together; any other margin is the
// distance from the edge on the glyph's side. The spacing counts even without
// a glyph. A kind outside the four writes no output.
void CalculerDispositionGlyphe(uint8_t disposition, const TRect& rect, int32_t largeurGlyphe, int32_t hauteurGlyphe,
                               int32_t largeurTexte, int32_t hauteurTexte, int32_t espacement, int32_t marge,
                               int32_t& texteX, int32_t& texteY, int32_t& glypheX, int32_t& glypheY);

// A glyph strip holds 1 to 4 glyphs side by side; an empty strip means no
// glyph (size 0 by 0).
TPoint TailleGlyphe(int32_t largeurBande, int32_t hauteurBande, int32_t nombreGlyphes);
// The cell of glyph number n (1 = leftmost) in the strip.
TRect CelluleGlyphe(int32_t largeurBande, int32_t hauteurBande, int32_t nombreGlyphes, int32_t numero);

struct TDispositionLibelleEtGlyphe {
  TRect cadreLibelle;  // the caption is drawn centred in it, so one line starts 1 pixel in
  TPoint glyphe;
};
// Where a button draws its caption (of the measured size) and its glyph; a
// pressed button moves both by one pixel down and right.
TDispositionLibelleEtGlyphe DispositionLibelleEtGlyphe(const TRect& rect, int32_t marge, int32_t espacement,
                                                       uint8_t disposition, TPoint tailleGlyphe, TPoint tailleTexte,
                                                       bool enfonce);

// The border of a rectangle walked clockwise from its top-left corner, right
// column and bottom row included: 2 x (width + height) points. Empty for a
// rectangle of no (or negative) width or height.
std::vector<TPoint> ParcoursCadre(const TRect& rect);
// The pixels of a dotted frame: every other point of the walk, from the first
// or from the second. Nothing to draw, and the pen untouched, when empty.
std::vector<TPoint> PointsCadrePointille(const TRect& rect, bool premierPointDessine);

// Corner kinds of a control's region.
enum : uint8_t { CoinsElliptiques = 0, CoinsCoupes = 1 };

// The ten rectangles cut from the corners of a W by H control (in this order):
// 3 pixels from each left corner, 6 from each right one.
std::array<TRect, 10> RectanglesCoinsCoupes(int32_t largeur, int32_t hauteur);

// The shape of a control's window region. Elliptic corners: a rounded
// rectangle on cadre (0, 0, W + 1, H + 1, the platform's exclusive edges
// included) with 5 by 5 corners. Otherwise: the rectangle (0, 0, W, H) less the
// retraits (the cut corners for kind 1, none for any other kind).
struct TFormeRegion {
  bool elliptique = false;
  TRect cadre;
  int32_t largeurCoin = 0;
  int32_t hauteurCoin = 0;
  std::vector<TRect> retraits;
};
TFormeRegion FormeRegionControle(int32_t largeur, int32_t hauteur, uint8_t genreCoins);

}  // namespace vt
