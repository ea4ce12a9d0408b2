/*
 * A panel that paints its own background and caption, then has arrondi_ draw over them. The
 * constructor and each resize mark the region of arrondi_ for recalculation, while the property
 * setters keep their value and ask for a repaint.
 */
#include "ui/toolkit/skin/PanelArrondi.h"

#include <QPainter>

#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

TQLCustomPanelArrondi::TQLCustomPanelArrondi(QWidget* parent) : QWidget(parent), arrondi_(this) {
  setFont(PoliceQt("Arial", 8));
  arrondi_.SetEnLecture(true);
  arrondi_.SetRayonCourbure(8);
  arrondi_.SetCoinsArrondis(CoinsArrondisDefaut);
  arrondi_.SetParentRayonCourbure(true);
  arrondi_.SetParentCoinsArrondis(true);
  arrondi_.SetBordure(false);
  arrondi_.SetLargeurBordure(1);
  arrondi_.CouleurBordure().SetCouleurActive(0xB3B3B3);
  arrondi_.CouleurBordure().SetCouleurInactive(0xB3B3B3);
  arrondi_.SetEnLecture(false);
  arrondi_.SetRegionARecalculer(true);
}

TQLCustomPanelArrondi::~TQLCustomPanelArrondi() = default;

// A colour of its own ends the use of the parent's: PeindrePanel fills the background only while
// parentColor_ is false.
void TQLCustomPanelArrondi::SetColor(TCouleur couleur) {
  couleur_ = couleur;
  parentColor_ = false;
  update();
}

VT_MODIFIER_PUIS(TQLCustomPanelArrondi, update(), (SetParentColor, bool, parentColor_),
                 (SetCaption, const QString&, caption_), (SetAlignment, Qt::Alignment, alignement_))

void TQLCustomPanelArrondi::PeindrePanel(QPainter& p) {
  if (!parentColor_) p.fillRect(rect(), VersQColor(couleur_));
  if (!caption_.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), static_cast<int>(alignement_) | Qt::TextSingleLine, caption_);
  }
}

void TQLCustomPanelArrondi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PeindrePanel(p);
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
}

void TQLCustomPanelArrondi::resizeEvent(QResizeEvent* e) {
  // The mark comes before the region is applied; the widget already has its new size during this
  // event.
  arrondi_.SetRegionARecalculer(true);
  arrondi_.AppliquerRegion({0, 0, width(), height()});
  QWidget::resizeEvent(e);
}

// SetColor also clears parentColor_, so this panel fills its background from the start.
TQLPanelArrondi::TQLPanelArrondi(QWidget* parent) : TQLCustomPanelArrondi(parent) { SetColor(clBtnFace); }

}  // namespace vt
