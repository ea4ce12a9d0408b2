/*
 * Computes the window's region in three steps: a straight-edged polygon for head and body, circles
 * cut out of it under the head, then a rounded foot added.
 */
#include "screens/courses/fiche/ContourFicheCours.h"

#include <QPainterPath>
#include <QPolygon>

namespace vt {

QRegion ContourFicheCours(const TypeGeometrieContour& g) {
  const int w = g.largeurUtile, m = g.marge, f = g.cadre, h = g.hauteurTete, l = g.hautEncoche;
  const int largeur = g.largeur, hauteur = g.hauteur;
  // When largeur equals largeurUtile, the four notch points share the x of the body's right edge
  // and add no area.
  const QPolygon contour({{0, 0},
                          {0, h - m},
                          {f, h - m},
                          {f, h},
                          {m + f, h},
                          {m + f, hauteur - m},
                          {w - m - f, hauteur - m},
                          {w - m - f, l},
                          {largeur - m - f, l},
                          {largeur - m - f, h - 1},
                          {w - m - f, h - 1},
                          {w - m - f, h},
                          {w - f, h},
                          {w - f, h - m},
                          {w, h - m},
                          {w, 0}});
  QRegion region(contour);
  // Hollow corners under the head, the right one kept open towards the
  // weeks column in the extended view.
  region -= QRegion(f - m, h - m, 2 * m, 2 * m, QRegion::Ellipse);
  const int e = g.etendue ? 1 : 0;
  QRegion droite(w - f - m, h - m, 2 * m, 2 * m, QRegion::Ellipse);
  // Takes the lower half off the circle, so only its upper half is cut. With h 60 and m 14, rows
  // 46 to 59 are cut, or 46 to 58 when extended.
  droite -= QRegion(QRect(QPoint(w - m - f, h - e), QPoint(w + m - f, h + m + e)));
  region -= droite;
  // The rounded foot under the lists.
  QPainterPath pied;
  // The polygon stops at hauteur - m; this shape's lower half fills the rest with corners of
  // radius m.
  pied.addRoundedRect(QRectF(m + f, hauteur - 2 * m, w - 2 * (m + f), 2 * m), m, m);
  region += QRegion(pied.toFillPolygon().toPolygon());
  return region;
}

}  // namespace vt
