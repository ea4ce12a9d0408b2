/*
 * Draws a typology's name beside a small framed square of its colour, either in a list cell or on
 * a course block's line. The block version reads the typology from its table, then uses the cell
 * drawing with an empty brush and the centred kind. Both leave the painter's brush as they found
 * it.
 */
#include "screens/courses/typologies/DessinTypologie.h"

#include <QPainter>

#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/weeks/CouleursSemaines.h"
#include "screens/courses/typologies/Typologies.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

// QRect corners are inclusive while right and bottom here are exclusive: left 10 and right 20 give
// a last pixel of 19, a width of 10.
QRect VersQRect(const TypeRectangle& r) { return QRect(QPoint(r.gauche, r.haut), QPoint(r.droite - 1, r.bas - 1)); }

}  // namespace

void DessinerCelluleTypologie(QPainter& p, const QRect& cellule, const QString& nom, uint32_t couleur, int format,
                              uint8_t genre) {
  const QBrush pinceau = p.brush();
  p.fillRect(cellule, pinceau);
  if (nom.isEmpty()) return;
  const TypeRectangle c{cellule.left(), cellule.top(), cellule.right() + 1, cellule.bottom() + 1};
  const TypeGeometrieTypologie g = GeometrieCelluleTypologie(c, p.fontMetrics().horizontalAdvance(nom), genre);
  // The text keeps the cell's own background: the brush met on entry.
  const QRect texte = VersQRect(g.texte);
  p.fillRect(texte, pinceau);
  const int marge = genre == 2 ? 0 : 2;
  const QRect zone = texte.adjusted(0, marge, 0, 0);
  DessinerTexteRectangle(p, zone, nom, g.garderFormat ? format : int(Qt::AlignLeft | Qt::AlignVCenter));
  const QRect marque = VersQRect(g.marque);
  p.fillRect(marque, VersQColor(CouleurTexteContrastee(CouleurRGB(couleur))));
  // Leaving one pixel on each side lets the contrasting colour painted just before show as the
  // frame.
  p.fillRect(marque.adjusted(1, 1, -1, -1), VersQColor(couleur));
  p.setBrush(pinceau);
}

bool DessinerTypologieBloc(QPainter& p, const QRect& ligne, uint32_t typologie) {
  TypeTypologieCoursXi t{};
  if (typologie == 0 || !XiTypologieCours || !XiLireDans(XiTypologieCours, typologie, &t)) return false;
  // No brush: the block's background, already painted, stays under the text.
  const QBrush pinceau = p.brush();
  p.setBrush(Qt::NoBrush);
  DessinerCelluleTypologie(p, ligne, QString::fromStdString(t.Nom.Texte()), static_cast<uint32_t>(t.Couleur),
                           int(Qt::AlignCenter | Qt::TextSingleLine), 2);
  p.setBrush(pinceau);
  return true;
}

}  // namespace vt
