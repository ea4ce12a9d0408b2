/*
 * Paints a titled frame and a family of panels and keeps them matched to font, size, enabled state
 * and skin. The group box derives its margins from the height of a line in its font, and uses that
 * height again to draw the outline and then the caption over it. The skinned classes give their
 * skin companion a callback, have it check the skin on reparenting and before painting, and take
 * colours and fonts in that callback. Panels paint background, bevel, caption and the caller's
 * hook, in that order.
 */
#include "ui/toolkit/forms/GroupBox.h"

#include <QEvent>
#include <QPainter>
#include <QTabWidget>
#include <cmath>

#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

// With a line of 1 and a radius of 8, 0.3 of the radius is 2.4, rounded to 2, so the least width
// is 3.
int32_t LargeurBordureMinimale(const TQLCustomArrondi& arrondi) {
  return static_cast<int32_t>(arrondi.LargeurBordure()) +
         static_cast<int32_t>(std::nearbyint(arrondi.RayonCourbure() * 0.3));
}

namespace {
int32_t HauteurW(const QFont& police) { return QFontMetrics(police).size(0, QStringLiteral("W")).height(); }
}  // namespace

TQLCustomGroupBox::TQLCustomGroupBox(QWidget* parent) : QGroupBox(parent) {
  const TJeuxCouleurs jeu = JeuCouleursDefaut();
  couleurInactif_ = jeu.Teinte(4);
  setFont(PoliceQt("Arial", 8));
  setFlat(true);
  arrondi_.CouleurBordure().SetCouleurActive(jeu.Teinte(4));
  arrondi_.CouleurBordure().SetCouleurInactive(jeu.Teinte(4));
  arrondi_.SetRayonCourbure(8);
  arrondi_.SetCoinsArrondis(akBasGauche | akHautDroit | akBasDroit);
  arrondi_.SetBordure(true);
  arrondi_.SetLargeurBordure(1);
  arrondi_.SetRegionARecalculer(true);
  AjusterMarges();
}

TQLCustomGroupBox::~TQLCustomGroupBox() = default;

void TQLCustomGroupBox::SetBorderWidth(int32_t valeur) {
  // A width below the outline's minimum is raised to it: with the constructor's outline, 0 becomes
  // 3.
  largeurBordure_ = std::max(valeur, LargeurBordureMinimale(arrondi_));
  AjusterMarges();
}

void TQLCustomGroupBox::SetEnabled(bool valeur) {
  setEnabled(valeur);
  if (GestionActivation) relais_.TransmettreActivation(valeur);
}

void TQLCustomGroupBox::SetCaption(const QString& texte) {
  setTitle(texte);
  update();
}

void TQLCustomGroupBox::AjusterMarges() {
  const int32_t b = largeurBordure_;
  setContentsMargins(b, HauteurW(font()) + b, b, b);
}

void TQLCustomGroupBox::changeEvent(QEvent* e) {
  QGroupBox::changeEvent(e);
  if (e->type() == QEvent::FontChange) AjusterMarges();
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange) arrondi_.RecalculerCadre();
}

void TQLCustomGroupBox::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  arrondi_.SetRegionARecalculer(true);
}

void TQLCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int32_t h = HauteurW(font());
  const QColor fond = palette().color(QPalette::Window);
  p.fillRect(QRect(0, 0, width(), h + largeurBordure_), fond);
  // The frame runs through the middle of the caption line.
  arrondi_.Dessiner(false, &p, {0, h / 2 + 3, width(), height()}, region_);
  if (!title().isEmpty()) {
    p.setFont(font());
    const QFontMetrics fm(font());
    const QString texte = title();
    // The mnemonic mark is not drawn, so it is left out of the measured width.
    const int32_t l = fm.horizontalAdvance(QString(texte).remove(u'&'));
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    const QRect zone = droiteAGauche ? QRect(width() - l, 0, l, h) : QRect(0, 0, l, h);
    // Filling behind the text wipes the frame line already drawn there, which makes the gap for
    // the caption.
    p.fillRect(zone, fond);
    p.setPen(isEnabled() ? QColor(Qt::black) : VersQColor(couleurInactif_));
    p.drawText(zone, Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft, texte);
  }
}

// ---- Skinned group box ------------------------------------------------------------------

TQLSkinGroupBox::TQLSkinGroupBox(QWidget* parent) : TQLCustomGroupBox(parent), TSkinnableParCompagnon(this) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
}

void TQLSkinGroupBox::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  if (!skin->SkinJeuxCouleurs().EstVide()) Arrondi().CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Teinte(4));
  // Index 4 needs at least five fonts. A new font raises a FontChange, through which changeEvent
  // adjusts the margins.
  if (skinnable_.GetUseSkinFont() && skin->NombrePolices() > 4) {
    const TPolice& police = skin->Police(4);
    setFont(police.police);
  }
  update();
}

void TQLSkinGroupBox::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  TQLCustomGroupBox::paintEvent(e);
}

bool TQLSkinGroupBox::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) skinnable_.VerifierSkin();
  return TQLCustomGroupBox::event(e);
}

// ---- Skinned panels ---------------------------------------------------------------------

TQLCustomSkinPanel::TQLCustomSkinPanel(QWidget* parent) : QFrame(parent), TSkinnableParCompagnon(this) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { InitSkinData(skin); });
}

void TQLCustomSkinPanel::InitSkinData(TQLbsSkinData* skin) {
  if (skin && !skin->SkinJeuxCouleurs().EstVide()) SetColor(skin->SkinJeuxCouleurs().Teinte(1));
  // The hook runs even for a null skin, which leaves the colour as it was.
  if (OnPostInitSkinData) OnPostInitSkinData(this, skin);
}

VT_MODIFIER_PUIS(TQLCustomSkinPanel, update(), (SetColor, TCouleur, couleur_))

void TQLCustomSkinPanel::SetEnabled(bool valeur) {
  setEnabled(valeur);
  if (GestionActivation) relais_.TransmettreActivation(valeur);
}

bool TQLCustomSkinPanel::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) skinnable_.VerifierSkin();
  return QFrame::event(e);
}

void TQLCustomSkinPanel::resizeEvent(QResizeEvent* e) {
  if (OnPreResize) OnPreResize(this);
  QFrame::resizeEvent(e);
  if (OnPostResize) OnPostResize(this);
}

void TQLCustomSkinPanel::PeindreFond(QPainter& p) { p.fillRect(rect(), VersQColor(couleur_)); }

void TQLCustomSkinPanel::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  {
    // This painter must be closed before QFrame::paintEvent opens its own, as Qt allows one active
    // painter on a widget at a time.
    QPainter p(this);
    PeindreFond(p);
  }
  QFrame::paintEvent(e);
  QPainter p(this);
  if (!Caption.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, Caption);
  if (OnPaint) OnPaint(this, p);
}

VT_MODIFIER_PUIS(TQLSkinPanelTransparent, update(), (SetTransparent, bool, transparent_))

void TQLSkinPanelTransparent::PeindreFond(QPainter& p) {
  if (!transparent_) return TQLSkinPanel::PeindreFond(p);
  // What lies behind; on a tab page, behind the page.
  QWidget* cible = this;
  // A QTabWidget holds its pages in an inner stack, so for a panel that is itself a page the
  // grandparent is the tab widget and the stack becomes the target.
  if (parentWidget() && qobject_cast<QTabWidget*>(parentWidget()->parentWidget())) cible = parentWidget();
  TQLDessinerObjet::DessinerFondParent(p, cible, true);
}

}  // namespace vt
