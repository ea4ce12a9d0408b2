/*
 * Paints the items of two combo lists. Both delegates fill the background and choose the text
 * colour from the selection state, then leave the rest to a shared routine: GeometrieSite places a
 * site's triangle and text, and a port draws a weighting.
 */
#include "screens/courses/creation/DessinSiteCombo.h"

#include <QPainter>
#include <QPolygon>

#include "domain/sites/SingletonSites.h"
#include "screens/courses/creation/FicheCreation.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

void TDessinSiteCombo::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool choisi = option.state & QStyle::State_Selected;
  p->save();
  p->fillRect(option.rect, choisi ? option.palette.highlight() : option.palette.base());
  p->setPen(choisi ? option.palette.highlightedText().color() : option.palette.text().color());
  const uint32_t site = index.data(Qt::UserRole).toUInt();
  const QString nom = index.data(Qt::DisplayRole).toString();
  const QRect& r = option.rect;
  // QRect's right() and bottom() are the last pixels inside, so 1 is added to get outer bounds: a
  // width of 100 from 0 has right() 99 and is passed as 0 to 100.
  const TypeGeometrieSite g = GeometrieSite({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, true, site != 0,
                                            option.fontMetrics.horizontalAdvance(nom));
  if (g.avecTriangle) {
    auto polygone = [](const TypePoint (&points)[3]) {
      QPolygon q;
      for (const TypePoint& x : points) q << QPoint(x.x, x.y);
      return q;
    };
    // The white contour goes down first, so the coloured triangle painted next lies over it.
    p->setBrush(Qt::white);
    p->setPen(Qt::white);
    p->drawPolygon(polygone(g.contour));
    p->setBrush(VersQColor(TCouleur(Sites().CouleurSite(site))));
    p->setPen(Qt::NoPen);
    p->drawPolygon(polygone(g.triangle));
    // The triangle left the painter without a pen, and the name would not show without this one.
    p->setPen(choisi ? option.palette.highlightedText().color() : option.palette.text().color());
  }
  const QRect texte(g.texte.gauche, g.texte.haut, g.texte.Largeur(), g.texte.Hauteur());
  p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, nom);
  p->restore();
}

void TDessinPonderationCreation::paint(QPainter* p, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  const auto& dessiner = PortsCreation().DessinerPonderation;
  // The port is optional; this test also prevents a call on an empty function.
  if (!dessiner) return QStyledItemDelegate::paint(p, option, index);
  const bool choisi = option.state & QStyle::State_Selected;
  p->save();
  p->fillRect(option.rect, choisi ? option.palette.highlight() : option.palette.base());
  p->setPen(choisi ? option.palette.highlightedText().color() : option.palette.text().color());
  p->setFont(option.font);
  // The fraction bar where the widest fraction puts it, at 85 pixels.
  dessiner(*p, option.rect, index.data(RoleValeurPonderation).toUInt(), 85);
  p->restore();
}

}  // namespace vt
