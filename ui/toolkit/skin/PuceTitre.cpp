/*
 * Draws a one-line block title: a round bullet, the caption, then a rule across the width that
 * remains. The skin reaches AppliquerSkin through the companion object and supplies colours and
 * font; the current font in turn decides the bullet size, the text offset and the size hint.
 * Painting and sizeHint use the same helpers, so the space asked for matches what is drawn.
 */
#include "ui/toolkit/skin/PuceTitre.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {
// Room left of the bullet, between the bullet and the caption, and between
// the caption and the rule.
constexpr int32_t kMarge = 2;
constexpr int32_t kEcart = 5;
}  // namespace

TQLSkinPuceTitre::TQLSkinPuceTitre(QWidget* parent, const QString& caption)
    : QWidget(parent), TSkinnableParCompagnon(this), caption_(caption) {
  QFont f = font();
  f.setBold(true);
  setFont(f);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
}

void TQLSkinPuceTitre::SetCaption(const QString& texte) {
  if (caption_ == texte) return;
  caption_ = texte;
  updateGeometry();
  update();
}

void TQLSkinPuceTitre::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  // With an empty colour set the bullet and the rule keep the colours they have.
  if (!skin->SkinJeuxCouleurs().EstVide()) {
    puce_ = VersQColor(skin->SkinJeuxCouleurs().Teinte(6));
    trait_ = VersQColor(skin->SkinJeuxCouleurs().Teinte(4));
  }
  // The group boxes' font, bold: the title reads above the boxes it heads.
  if (skinnable_.GetUseSkinFont() && skin->NombrePolices() > 4) {
    QFont f = skin->Police(4).police;
    f.setBold(true);
    setFont(f);
    updateGeometry();
  }
  update();
}

// Half the font height, but at least 6 pixels: a height of 19 gives 9, and the text then starts at
// 2 + 9 + 5 = 16.
int32_t TQLSkinPuceTitre::Diametre() const { return std::max(6, QFontMetrics(font()).height() / 2); }

int32_t TQLSkinPuceTitre::GaucheTexte() const { return kMarge + Diametre() + kEcart; }

QSize TQLSkinPuceTitre::sizeHint() const {
  const QFontMetrics m(font());
  return {GaucheTexte() + m.horizontalAdvance(caption_) + kEcart, m.height() + 4};
}

void TQLSkinPuceTitre::paintEvent(QPaintEvent*) {
  // Must come before any measuring, since applying a skin changes the font and colours read below.
  skinnable_.VerifierSkin();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int32_t d = Diametre();
  const int32_t milieu = height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? puce_ : palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawEllipse(QRect(kMarge, milieu - d / 2, d, d));
  const QFontMetrics m(font());
  const QRect zoneTexte(GaucheTexte(), 0, width() - GaucheTexte(), height());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.setFont(font());
  p.drawText(zoneTexte, Qt::AlignLeft | Qt::AlignVCenter, caption_);
  // The same sum as the width in sizeHint, so at exactly that width no rule is drawn.
  const int32_t finTexte = GaucheTexte() + m.horizontalAdvance(caption_) + kEcart;
  if (finTexte < width()) {
    // Without antialiasing the one-pixel rule stays sharp on a single row.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(trait_, 1));
    p.drawLine(finTexte, milieu, width() - 1, milieu);
  }
}

bool TQLSkinPuceTitre::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) skinnable_.VerifierSkin();
  // The size hint follows the font, so the layout has to ask for it again.
  if (e->type() == QEvent::FontChange) updateGeometry();
  return QWidget::event(e);
}

}  // namespace vt
