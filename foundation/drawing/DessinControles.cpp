/*
 * Works out, in whole pixels, where a button's glyph and caption go and what outline a control
 * has, and returns points, rectangles and a small shape record. DispositionLibelleEtGlyphe hands
 * the glyph and caption sizes to CalculerDispositionGlyphe, then adds the pressed offset.
 * PointsCadrePointille keeps alternate points of the walk made by ParcoursCadre. The functions
 * share no state, so they need no order of calls.
 */
#include "foundation/drawing/DessinControles.h"

#include <algorithm>

namespace vt {

namespace {
// Halves truncate toward zero, as C++ division does (25 gives 12, -3 gives -1).
constexpr int32_t Moitie(int32_t n) noexcept { return n / 2; }
}  // namespace

void CalculerDispositionGlyphe(uint8_t disposition, const TRect& r, int32_t gw, int32_t gh, int32_t tw, int32_t th,
                               int32_t s, int32_t m, int32_t& texteX, int32_t& texteY, int32_t& glypheX,
                               int32_t& glypheY) {
  const int32_t cx = r.left + Moitie(r.Largeur());
  const int32_t cy = r.top + Moitie(r.Hauteur());
  if (m == -1) {
    // The whole sum is halved once: an odd sum leaves the gap a pixel short.
    const int32_t a = Moitie(gw + s + tw);
    const int32_t b = Moitie(gh + s + th);
    switch (disposition) {
      case blGlyphLeft:
        // With a rectangle from 0 to 100, cx is 50; a 16-pixel glyph, a spacing of 4 and a
        // 40-pixel caption give a = 30. The glyph starts at 20 and the caption at 40, 4 pixels
        // after the glyph ends.
        glypheX = cx - a, glypheY = cy - Moitie(gh), texteX = cx + a - tw, texteY = cy - Moitie(th);
        break;
      case blGlyphRight:
        glypheX = cx + a - gw, glypheY = cy - Moitie(gh), texteX = cx - a, texteY = cy - Moitie(th);
        break;
      case blGlyphTop:
        glypheX = cx - Moitie(gw), glypheY = cy - b, texteX = cx - Moitie(tw), texteY = cy + b - th;
        break;
      case blGlyphBottom:
        glypheX = cx - Moitie(gw), glypheY = cy + b - gh, texteX = cx - Moitie(tw), texteY = cy - b;
        break;
    }
    return;
  }
  switch (disposition) {
    case blGlyphLeft:
      glypheX = r.left + m, glypheY = cy - Moitie(gh), texteX = r.left + m + gw + s, texteY = cy - Moitie(th);
      break;
    case blGlyphRight:
      // Worked back from the right edge: with right = 100, m = 4, gw = 16, s = 4 and tw = 40, the
      // glyph starts at 80 and the caption at 36, ending at 76.
      glypheX = r.right - gw - m, glypheY = cy - Moitie(gh), texteX = r.right - m - gw - s - tw,
      texteY = cy - Moitie(th);
      break;
    case blGlyphTop:
      glypheX = cx - Moitie(gw), glypheY = r.top + m, texteX = cx - Moitie(tw), texteY = r.top + m + gh + s;
      break;
    case blGlyphBottom:
      glypheX = cx - Moitie(gw), glypheY = r.bottom - gh - m, texteX = cx - Moitie(tw),
      texteY = r.bottom - m - gh - s - th;
      break;
  }
}

TPoint TailleGlyphe(int32_t largeurBande, int32_t hauteurBande, int32_t nombreGlyphes) {
  if (largeurBande <= 0 || hauteurBande <= 0) return {};
  // The clamp keeps the divisor from being zero: a count of 0 is taken as 1, and 9 as 4. The
  // division drops any remainder, so a 65-pixel strip of 4 gives cells of 16.
  return {largeurBande / std::clamp(nombreGlyphes, 1, 4), hauteurBande};
}

TRect CelluleGlyphe(int32_t largeurBande, int32_t hauteurBande, int32_t nombreGlyphes, int32_t numero) {
  const TPoint cellule = TailleGlyphe(largeurBande, hauteurBande, nombreGlyphes);
  return {(numero - 1) * cellule.x, 0, numero * cellule.x, cellule.y};
}

TDispositionLibelleEtGlyphe DispositionLibelleEtGlyphe(const TRect& rect, int32_t marge, int32_t espacement,
                                                       uint8_t disposition, TPoint tailleGlyphe, TPoint tailleTexte,
                                                       bool enfonce) {
  // These zeros are the result for a disposition outside the four kinds, which writes none of
  // them.
  int32_t tx = 0, ty = 0, gx = 0, gy = 0;
  CalculerDispositionGlyphe(disposition, rect, tailleGlyphe.x, tailleGlyphe.y, tailleTexte.x, tailleTexte.y,
                            espacement, marge, tx, ty, gx, gy);
  if (enfonce) ++tx, ++ty, ++gx, ++gy;
  // The measured box, widened by 2 pixels on the right.
  return {{tx, ty, tx + tailleTexte.x + 2, ty + tailleTexte.y}, {gx, gy}};
}

std::vector<TPoint> ParcoursCadre(const TRect& r) {
  std::vector<TPoint> points;
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) return points;
  points.reserve(size_t(2) * (size_t(r.Largeur()) + size_t(r.Hauteur())));
  TPoint p{r.left, r.top};
  // The test comes last because the walk starts on its stopping point. The order of the branches
  // turns the corners: {0, 0, 2, 1} gives (0,0), (1,0), (2,0), (2,1), (1,1), (0,1), then the start
  // again.
  do {
    points.push_back(p);
    if (p.y == r.top && p.x <= r.right - 1) ++p.x;
    else if (p.x == r.right && p.y <= r.bottom - 1) ++p.y;
    else if (p.y == r.bottom && p.x > r.left) --p.x;
    else --p.y;  // on the left column, going up
  } while (p != TPoint{r.left, r.top});
  return points;
}

std::vector<TPoint> PointsCadrePointille(const TRect& rect, bool premierPointDessine) {
  std::vector<TPoint> parcours = ParcoursCadre(rect), dessines;
  dessines.reserve(parcours.size() / 2 + 1);
  // The walk has an even number of points, so the dots still alternate where its end meets its
  // start.
  for (size_t i = premierPointDessine ? 0 : 1; i < parcours.size(); i += 2) dessines.push_back(parcours[i]);
  return dessines;
}

std::array<TRect, 10> RectanglesCoinsCoupes(int32_t w, int32_t h) {
  // The three top-right rectangles overlap; together they cover 3, 2 and 1 pixels on the first
  // three rows, 6 in all.
  return {{
      {0, 0, 2, 1},
      {0, 1, 1, 2},
      {0, h - 2, 1, h - 1},
      {0, h - 1, 2, h},
      {w - 3, 0, w, 1},
      {w - 2, 0, w, 2},
      {w - 1, 0, w, 3},
      {w - 1, h - 3, w, h - 2},
      {w - 2, h - 2, w, h - 1},
      {w - 3, h - 1, w, h},
  }};
}

TFormeRegion FormeRegionControle(int32_t largeur, int32_t hauteur, uint8_t genreCoins) {
  TFormeRegion forme;
  if (genreCoins == CoinsElliptiques) {
    forme.elliptique = true;
    forme.cadre = {0, 0, largeur + 1, hauteur + 1};
    forme.largeurCoin = forme.hauteurCoin = 5;
    return forme;
  }
  forme.cadre = {0, 0, largeur, hauteur};
  if (genreCoins == CoinsCoupes) {
    auto coins = RectanglesCoinsCoupes(largeur, hauteur);
    forme.retraits.assign(coins.begin(), coins.end());
  }
  return forme;
}

}  // namespace vt
