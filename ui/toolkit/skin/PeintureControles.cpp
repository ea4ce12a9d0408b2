/*
 * Turns geometry computed elsewhere into painting, window masks and menu cleanup for skinned
 * controls. The functions keep no state between calls: sizes, cells and points come from helpers,
 * and the code here applies them to a painter, a widget or a menu. Painter settings are restored
 * by the focus frame but not by the caption drawing, which leaves the brush cleared.
 */
#include "ui/toolkit/skin/PeintureControles.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

void DessinerFondParent(QPainter& p, QWidget* controle, bool envoyerPeinture) {
  TQLDessinerObjet::DessinerFondParent(p, controle, envoyerPeinture);
}

void DessinerLibelleEtGlyphe(QPainter& p, const TRect& rect, int32_t marge, int32_t espacement, uint8_t disposition,
                             const QString& libelle, const TBitmap* bande, int32_t nombreGlyphes, int32_t numero,
                             bool enfonce) {
  const bool avecGlyphe = bande && !bande->Vide() && nombreGlyphes > 0;
  // Without a usable strip the glyph size stays zero, so the layout is computed for the caption
  // alone; an empty caption is treated the same way below.
  const TPoint glyphe = avecGlyphe ? TailleGlyphe(bande->Largeur(), bande->Hauteur(), nombreGlyphes) : TPoint{};
  // "&" marks the accelerator letter, drawn underlined, as the captions are written.
  const QSize mesure = p.fontMetrics().size(Qt::TextShowMnemonic, libelle);
  const TPoint texte = libelle.isEmpty() ? TPoint{} : TPoint{mesure.width(), mesure.height()};
  const TDispositionLibelleEtGlyphe d =
      DispositionLibelleEtGlyphe(rect, marge, espacement, disposition, glyphe, texte, enfonce);
  p.setBrush(Qt::NoBrush);
  const TRect& c = d.cadreLibelle;
  p.drawText(QRect(c.left, c.top, c.Largeur(), c.Hauteur()), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic,
             libelle);
  if (!avecGlyphe) return;
  const TRect cellule = CelluleGlyphe(bande->Largeur(), bande->Hauteur(), nombreGlyphes, numero);
  TBitmap image;
  // The cell is cut out into its own image, so that the bottom-left pixel read below belongs to
  // this glyph and not to the whole strip.
  image.SetImage(bande->Image().copy(cellule.left, cellule.top, cellule.Largeur(), cellule.Hauteur()));
  if (image.Vide()) return;
  image.transparent = true;
  image.couleurTransparente = DeQColor(QColor::fromRgb(image.Image().pixel(0, image.Hauteur() - 1)));
  image.Dessiner(p, d.glyphe.x, d.glyphe.y);
}

void DessinerCadrePointille(QPainter& p, const TRect& rect, TCouleur couleur, bool premierPointDessine) {
  const std::vector<TPoint> points = PointsCadrePointille(rect, premierPointDessine);
  if (points.empty()) return;
  p.save();
  p.setPen(Qt::NoPen);
  const QColor c = VersQColor(couleur);
  // One-pixel fills are used instead of a pen, so the pen set by the caller has no effect on the
  // dots.
  for (const TPoint& point : points) p.fillRect(point.x, point.y, 1, 1, c);
  p.restore();
}

// Elliptic corners are built from rectangles; otherwise the frame is taken whole and the listed
// cut-outs are removed from it. An empty list leaves the plain rectangle.
QRegion CreerRegionControle(int32_t largeur, int32_t hauteur, uint8_t genreCoins) {
  const TFormeRegion forme = FormeRegionControle(largeur, hauteur, genreCoins);
  if (forme.elliptique)
    return RegionDeRectangles(RectanglesRectangleArrondi(forme.cadre, forme.largeurCoin, forme.hauteurCoin));
  QRegion region(forme.cadre.left, forme.cadre.top, forme.cadre.Largeur(), forme.cadre.Hauteur());
  for (const TRect& r : forme.retraits) region -= QRegion(r.left, r.top, r.Largeur(), r.Hauteur());
  return region;
}

// The mask is computed for the present size and does not follow later changes, so it has to be
// applied again after a resize.
void AppliquerRegionControle(QWidget* controle, uint8_t genreCoins) {
  if (controle) controle->setMask(CreerRegionControle(controle->width(), controle->height(), genreCoins));
}

void ViderMenu(QMenu* menu) {
  if (!menu) return;
  // The loop works on its own copy of the list, because removeAction alters the menu's list.
  const QList<QAction*> entrees = menu->actions();
  for (QAction* entree : entrees) {
    menu->removeAction(entree);
    // A sub-menu owned by this menu goes with its entry, which it owns.
    if (QMenu* sousMenu = entree->menu(); sousMenu && sousMenu->parent() == menu) {
      // A sub-menu's own entry is its child and dies with it. Ownership is therefore read before
      // the deletion, and the entry is not touched afterwards.
      const bool entreeDuSousMenu = entree->parent() == sousMenu;
      delete sousMenu;
      if (entreeDuSousMenu) continue;
    }
    // Entries owned by another object are only taken out of the menu, since their owner still has
    // them.
    if (entree->parent() == menu) delete entree;
  }
}

}  // namespace vt
