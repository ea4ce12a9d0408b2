/*
 * Draws the check mark used for ticked rows and tick-column titles, and provides the list helpers
 * that go with it: a button for swapping two columns, its placement beside the title rows, the
 * swap itself and a left-click hook. The pictures come from ImageColonne by name, and a text sign
 * stands in when a picture is null. The caller creates the button once, then places it again
 * whenever the list's geometry changes.
 */
#include "screens/curriculum/listes/OutilsContenu.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "foundation/text/Textes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

VT_TEXTE(EcrAffModulePermuterMatiereType, "Permuter les colonnes matière et type")

}  // namespace

void DessinerCocheChoix(QPainter& p, const QRect& rect, bool coche) {
  p.fillRect(rect, Qt::white);
  if (!coche) return;
  const QImage image = ImageColonne("CocheVerte");
  if (image.isNull()) {
    p.drawText(rect, Qt::AlignCenter, QStringLiteral("✓"));
    return;
  }
  // Centred by half sizes: a 16 by 12 picture starts 8 pixels left of the centre and 6 above it.
  p.drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
}

void TitreCocheChoix(TInfoColonneCallbacks& colonne) {
  colonne.SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    if (QPainter* p = liste->Canvas()) DessinerCocheChoix(*p, rect, true);
  };
}

QToolButton* CreerBoutonPermutation(QWidget* parent, const char* nom) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setAutoRaise(true);
  // The program's picture of two swapped columns; a sign when it has none.
  if (const QImage image = ImageColonne("IntervertirColonne"); !image.isNull())
    b->setIcon(QIcon(QPixmap::fromImage(image)));
  else
    b->setText(QStringLiteral("⇄"));
  b->setFixedSize(16, 16);
  b->setToolTip(Q(EcrAffModulePermuterMatiereType));
  return b;
}

void PlacerBoutonPermutation(QToolButton& bouton, const TQLSkinListe& liste) {
  const TKvdStringList* l = liste.Liste();
  const QRect premiere = l->RectangleCellule(0, 0);
  const QRect derniere = l->RectangleCellule(0, std::max(0, l->FixedRows() - 1));
  // In the frame's coordinates: the list's left edge, then its first column's.
  const QPoint coin = l->viewport()->mapTo(liste.parentWidget(), premiere.topLeft());
  const int32_t hauteurTitres = std::max(bouton.height(), derniere.bottom() - premiere.top());
  // Never left of the frame's edge. With title rows 34 pixels high in all, the 16-pixel button
  // starts 9 pixels below their top.
  bouton.move(std::max(0, coin.x() - 10), coin.y() + (hauteurTitres - bouton.height()) / 2);
  bouton.raise();
}

bool PermuterColonnes(TQLSkinListe& liste, const QString& a, const QString& b, int32_t rang) {
  if (liste.RangColonneNommee(a) == rang) {
    // a steps out of `rang` first, so that b can then take it.
    liste.DeplacerColonne(a, rang + 1);
    liste.DeplacerColonne(b, rang);
    return true;
  }
  liste.DeplacerColonne(a, rang);
  liste.DeplacerColonne(b, rang + 1);
  return false;
}

void SurClicGaucheCellule(TQLSkinListe& liste, std::function<void(int32_t, int32_t)> cliquer) {
  liste.OnMouseUp = [cliquer = std::move(cliquer)](TQLSkinListe* s, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    TKvdStringList* l = s->Liste();
    int32_t c = -1, r = -1;
    l->PointVersCellule(e->position().toPoint().x(), e->position().toPoint().y(), c, r);
    // With one fixed row, grid row 1 gives data row 0 and the title row gives -1.
    cliquer(c, r - l->FixedRows());
  };
}

}  // namespace vt
