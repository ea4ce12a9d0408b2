/*
 * Checks the geometry behind drawn controls, without drawing anything: where a button's glyph and
 * caption go, which pixels form a dotted frame, and which shape a control's region takes.
 * Functions take rectangles and sizes and return points or rectangles, so results are compared
 * exactly, including the rounding of halves. The layout is tested first as bare positions, then
 * through the call that adds the caption box and the pressed shift.
 */
#include <gtest/gtest.h>

#include "foundation/drawing/DessinControles.h"

namespace vt {
namespace {

// One layout case with its expected positions. A margin of -1 asks for glyph and caption to be
// centred together; another value is the distance from the edge on the glyph's side.
struct CasDisposition {
  TRect rect;
  int32_t gw, gh, marge;
  uint8_t disposition;
  TPoint glyphe, texte;
};

// Centred on the left: 16 + 4 + 40 = 60 pixels in 75 leave 15, halved down to 7. The glyph starts
// at 7 and the caption at 7 + 16 + 4 = 27; vertically (25 - 16) / 2 = 4 and (25 - 13) / 2 = 6.
// With a margin of 2 on the right, the glyph is at 75 - 2 - 16 = 57 and the caption at 57 - 4 - 40
// = 13.
TEST(DispositionGlyphe, CentredAndWithMargin) {
  // Caption 40 by 13, spacing 4.
  const CasDisposition cas[] = {
      {{0, 0, 75, 25}, 16, 16, -1, blGlyphLeft, {7, 4}, {27, 6}},
      {{0, 0, 75, 25}, 16, 16, -1, blGlyphRight, {51, 4}, {7, 6}},
      {{0, 0, 75, 25}, 16, 16, 2, blGlyphLeft, {2, 4}, {22, 6}},
      {{0, 0, 75, 25}, 16, 16, 2, blGlyphRight, {57, 4}, {13, 6}},
      {{0, 0, 60, 50}, 16, 16, -1, blGlyphTop, {22, 9}, {10, 28}},  // gap of 3 for a spacing of 4
      {{0, 0, 60, 50}, 16, 16, -1, blGlyphBottom, {22, 25}, {10, 9}},
      {{0, 0, 60, 50}, 16, 16, 3, blGlyphTop, {22, 3}, {10, 23}},
      {{0, 0, 60, 50}, 16, 16, 3, blGlyphBottom, {22, 31}, {10, 14}},
      {{0, 0, 100, 20}, 0, 0, -1, blGlyphLeft, {28, 10}, {32, 4}},  // no glyph: spacing still counts
      {{10, 20, 85, 45}, 16, 16, -2, blGlyphLeft, {8, 24}, {28, 26}},  // negative margin is a distance
  };
  for (const auto& c : cas) {
    TPoint texte, glyphe;
    // The caption position is written before the glyph position, the reverse of the order in the
    // case table, so the arguments must not be matched by place.
    CalculerDispositionGlyphe(c.disposition, c.rect, c.gw, c.gh, 40, 13, 4, c.marge, texte.x, texte.y, glyphe.x,
                              glyphe.y);
    EXPECT_EQ(glyphe, c.glyphe) << int(c.disposition) << " marge " << c.marge;
    EXPECT_EQ(texte, c.texte) << int(c.disposition) << " marge " << c.marge;
  }
  // Four starting values of -5 add up to -20, which shows that the outputs were left untouched.
  // Callers must therefore set them before the call if the kind may be unknown.
  int32_t tx = -5, ty = -5, gx = -5, gy = -5;
  CalculerDispositionGlyphe(4, {0, 0, 75, 25}, 16, 16, 40, 13, 4, -1, tx, ty, gx, gy);
  EXPECT_EQ(tx + ty + gx + gy, -20);  // an unknown kind writes nothing
}

TEST(DispositionGlyphe, CaptionBoxGlyphCellAndPressedShift) {
  auto d = DispositionLibelleEtGlyphe({0, 0, 100, 20}, -1, 4, blGlyphLeft, TailleGlyphe(0, 0, 1), {40, 13}, false);
  // The box is 42 wide for a caption of 40, from 32 to 74, while its height is exactly the
  // caption's 13.
  EXPECT_EQ(d.cadreLibelle, (TRect{32, 4, 74, 17}));
  // Centred in a box 2 pixels wider, the single line starts at x = 33.
  EXPECT_EQ(d.cadreLibelle.left + (d.cadreLibelle.Largeur() - 40) / 2, 33);

  auto p = DispositionLibelleEtGlyphe({0, 0, 75, 25}, -1, 4, blGlyphLeft, TailleGlyphe(64, 16, 4), {40, 13}, true);
  // The pressed state moves both parts by one pixel right and down: the glyph from (7, 4) to (8,
  // 5) and the caption from (27, 6) to (28, 7).
  EXPECT_EQ(p.glyphe, (TPoint{8, 5}));
  EXPECT_EQ(p.cadreLibelle, (TRect{28, 7, 70, 20}));

  // Cells count from 1 and lie side by side: the third of four in a 64 pixel strip covers x from
  // 32 to 48.
  EXPECT_EQ(CelluleGlyphe(64, 16, 4, 3), (TRect{32, 0, 48, 16}));
  EXPECT_EQ(TailleGlyphe(50, 16, 3), (TPoint{16, 16}));  // cell width truncated
  EXPECT_EQ(TailleGlyphe(50, 16, 0), (TPoint{50, 16}));  // a bad count never divides by zero
}

TEST(CadrePointille, WalkAndAlternatePixels) {
  // The walk goes clockwise from the top left corner and visits each corner once. Right and bottom
  // edges belong to the frame, so a 3 by 2 rectangle has 2 * (3 + 2) = 10 points.
  const std::vector<TPoint> parcours = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                                        {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  EXPECT_EQ(ParcoursCadre({0, 0, 3, 2}), parcours);
  // The flag picks which half of the walk is drawn: true takes the first point and then every
  // second one, false the others. The length 2 * (w + h) is even, so the alternation also closes
  // properly at the start.
  EXPECT_EQ(PointsCadrePointille({0, 0, 3, 2}, false),
            (std::vector<TPoint>{{1, 0}, {3, 0}, {3, 2}, {1, 2}, {0, 1}}));
  EXPECT_EQ(PointsCadrePointille({0, 0, 3, 2}, true),
            (std::vector<TPoint>{{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}}));
  EXPECT_EQ(ParcoursCadre({5, 7, 45, 27}).size(), 2u * (40 + 20));
  // Zero height, zero width and reversed edges all give no points instead of a walk that misses
  // its starting corner.
  for (TRect vide : {TRect{0, 0, 3, 0}, TRect{0, 0, 0, 3}, TRect{4, 4, 1, 9}, TRect{0, 5, 3, 1}})
    EXPECT_TRUE(PointsCadrePointille(vide, true).empty());
}

// Tells whether a pixel remains in the region: inside the frame and in none of the rectangles
// taken out of it.
bool Garde(const TFormeRegion& f, TPoint p) {
  if (!f.cadre.Contient(p)) return false;
  for (const TRect& r : f.retraits)
    if (r.Contient(p)) return false;
  return true;
}

TEST(RegionControle, CornerKinds) {
  TFormeRegion ellipse = FormeRegionControle(100, 20, CoinsElliptiques);
  EXPECT_TRUE(ellipse.elliptique);
  // The elliptical frame is one pixel wider and taller than the control, unlike the plain frame
  // checked at the end of this test.
  EXPECT_EQ(ellipse.cadre, (TRect{0, 0, 101, 21}));
  EXPECT_EQ(ellipse.largeurCoin, 5);
  EXPECT_EQ(ellipse.hauteurCoin, 5);

  TFormeRegion coupe = FormeRegionControle(100, 20, CoinsCoupes);
  EXPECT_FALSE(coupe.elliptique);
  EXPECT_TRUE(Garde(coupe, {2, 0}));
  EXPECT_FALSE(Garde(coupe, {1, 0}));
  EXPECT_TRUE(Garde(coupe, {96, 0}));
  // On the top row the left cut stops after x = 1 while the right cut begins at x = 97, so the
  // corners are not mirror images.
  EXPECT_FALSE(Garde(coupe, {97, 0}));
  // Left corners lose 3 pixels each, right corners 6.
  int retires = 0;
  // Counting over the whole control also catches pixels removed away from the corners, which the
  // single checks above would miss.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) retires += !Garde(coupe, {x, y});
  EXPECT_EQ(retires, 3 + 3 + 6 + 6);

  TFormeRegion plein = FormeRegionControle(100, 20, 2);
  EXPECT_EQ(plein.cadre, (TRect{0, 0, 100, 20}));
  EXPECT_TRUE(plein.retraits.empty());
}

}  // namespace
}  // namespace vt
