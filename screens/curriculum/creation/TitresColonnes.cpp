/*
 * Paints list titles that cover several title cells, although the grid draws one cell at a time.
 * Most calls lay out the whole text in its full area and clip to their own share, so the pieces
 * join up. One function stretches a title down the fixed rows, the other across a run of columns.
 * Without a canvas or a known column, nothing is drawn.
 */
#include "screens/curriculum/creation/TitresColonnes.h"

#include <QPainter>

#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

void DessinerTitreSurLignesFixes(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                                 int32_t derniere) {
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste ? liste->Canvas() : nullptr;
  const TInfoColonne* c = l ? l->ColonneALaPosition(aCol) : nullptr;
  if (!p || !c) return;
  // With two fixed rows, both -1 and 5 become 1, the last title row.
  if (derniere < 0 || derniere > l->FixedRows() - 1) derniere = l->FixedRows() - 1;
  if (aRow > derniere) {
    // The grid leaves out the lines inside a spanning title: the row below
    // the title gets its top line back.
    p->save();
    p->setPen(VersQColor(0xFF000014));
    p->drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    p->restore();
    return;
  }
  p->save();
  QRect part = rect;
  if (aRow < derniere) {
    // The share reaches the pixel above the next row, so the fill below covers the grid line
    // between them.
    part.setBottom(l->RectangleCellule(aCol, aRow + 1).top() - 1);
    p->fillRect(QRect(QPoint(rect.left() + 1, rect.bottom() + 1), part.bottomRight()), p->brush());
  }
  p->setClipRect(part, Qt::IntersectClip);
  QRect tout = rect;
  tout.setTop(l->RectangleCellule(aCol, 0).top());
  tout.setBottom(l->RectangleCellule(aCol, derniere).bottom());
  DessinerTitreGras(*p, tout, c->Libelle);
  p->restore();
}

void DessinerTitreGroupe(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, int32_t debut,
                         int32_t fin, const QString& titreGroupe) {
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste ? liste->Canvas() : nullptr;
  const TInfoColonne* c = l ? l->ColonneALaPosition(aCol) : nullptr;
  if (!p || !c) return;
  const auto zoneGroupe = [l, debut, fin](const QRect& depart) {
    QRect zone = depart;
    // Only cells with a width widen the area, whose top and height stay those of `depart`.
    for (int32_t n = debut; n <= fin; ++n)
      if (const QRect r = l->RectangleCellule(n, 0); r.width() > 0)
        zone = zone.united(QRect(r.left(), depart.top(), r.width(), depart.height()));
    return zone;
  };
  p->save();
  if (aRow == 0) {
    p->setClipRect(rect, Qt::IntersectClip);
    DessinerTitreGras(*p, zoneGroupe(rect), titreGroupe);
  } else if (aRow == 1) {
    DessinerTitreGras(*p, rect, c->Libelle);
    if (aCol == fin) {
      // `rect` is the second row's cell here, so the group's area is rebuilt from row 0.
      const QRect zone = zoneGroupe(l->RectangleCellule(fin, 0));
      p->fillRect(QRect(QPoint(zone.left() + 1, zone.top() + 1), zone.bottomRight()), p->brush());
      DessinerTitreGras(*p, zone, titreGroupe);
    }
  }
  p->restore();
}

}  // namespace vt
