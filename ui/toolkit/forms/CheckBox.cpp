/*
 * Implements check boxes and radio buttons that keep their own state and paint themselves on top
 * of QCheckBox. A mouse release, a key release or the caption's accelerator leads to Click, which
 * lets the derived class choose the next state in Basculer. The setters then store the state, copy
 * it to Qt with its signals blocked, repaint, call EtatChange and, except in the silent setter,
 * Notifier. Sizing and painting compute the same text measures separately, so a change to one
 * margin has to be made in both.
 */
#include "ui/toolkit/forms/CheckBox.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/PeintureControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

// With an 11 by 11 box, a line height of 14 and a caption 50 wide, the result is 50 + 11 + 14 = 75
// wide and max(11, 16) + 4 = 20 high. An empty caption gives up 12 of the margin, hence 13 wide.
TTailleCaseACocher TailleCaseACocher(const QFont& police, const QString& libelle, bool retourALaLigne,
                                     int32_t largeurControle, int32_t largeurCase, int32_t hauteurCase) {
  const QFontMetrics fm(police);
  const int32_t hauteurW = fm.size(0, QStringLiteral("W")).height();
  const bool vide = libelle.isEmpty();
  int32_t hauteurTexte = hauteurW, largeurTexte = 0;
  if (retourALaLigne) {
    // The margins taken off here are added back at the end, so a wrapped caption leaves the
    // control's width as it was and only the height follows the text. The layout itself gets at
    // least 1 pixel, for a control narrower than its box and margins.
    const int32_t disponible = largeurControle - largeurCase - 14 + (vide ? 12 : 0);
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, disponible), 100000), Qt::TextWordWrap, libelle);
    // An empty caption still counts as one line high.
    hauteurTexte = std::max(r.height(), hauteurW);
    largeurTexte = disponible;
  } else {
    largeurTexte = vide ? 0 : fm.horizontalAdvance(libelle);
  }
  TTailleCaseACocher t;
  t.hauteur = std::max(hauteurCase, hauteurTexte + 2) + 4;
  t.largeur = largeurTexte + largeurCase + 14 - (vide ? 12 : 0);
  return t;
}

TQLCustomCBRB::TQLCustomCBRB(QWidget* parent) : QCheckBox(parent) {
  const TJeuxCouleurs jeu = JeuCouleursDefaut();
  couleurCoche_ = jeu.Teinte(6);
  couleurCadre_ = jeu.Teinte(4);
  couleurInactive_ = jeu.Teinte(4);
  couleurClick_ = jeu.Teinte(4);
  couleur_ = jeu.Teinte(1);
  // Qt's side is tristate so that it can carry cbGrayed; whether a click can lead to grey depends
  // on AllowGrayed, in Basculer.
  setTristate(true);
  setFocusPolicy(Qt::StrongFocus);
  setFont(PoliceQt("Arial", 8));
  resize(93, 17);
  // Until here Retailler does nothing, since setting the font above can send a font change while
  // the control is still being set up.
  creation_ = false;
}

VT_MODIFIER_PUIS(TQLCustomCBRB, Retailler(), (SetAutoSize, bool, autoSize_), (SetWordWrap, bool, wordWrap_))

void TQLCustomCBRB::SetCaption(const QString& texte) {
  setText(texte);
  Retailler();
}

// Giving a colour also stops following the parent's; SetParentColor(true) is needed to go back to
// it.
void TQLCustomCBRB::SetColor(TCouleur c) {
  couleur_ = c;
  parentColor_ = false;
  update();
}

TCouleur TQLCustomCBRB::CouleurFond() const {
  if (parentColor_ && parentWidget()) return DeQColor(parentWidget()->palette().color(QPalette::Window));
  return couleur_;
}

void TQLCustomCBRB::Synchroniser() {
  // setCheckState would emit Qt's own change signals; listeners are told through Notifier and
  // Click instead.
  const QSignalBlocker bloque(this);
  setCheckState(etat_ == cbChecked ? Qt::Checked : etat_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TQLCustomCBRB::SetChecked(bool valeur) {
  // checked_ is false while the box is grey, so comparing it alone would make SetChecked(false)
  // leave a grey box grey.
  if (valeur == checked_ && etat_ != cbGrayed) return;
  SetCheckedSansNotification(valeur);
  Notifier();
}

void TQLCustomCBRB::SetCheckedSansNotification(bool valeur) {
  if (valeur == checked_ && etat_ != cbGrayed) return;
  checked_ = valeur;
  etat_ = valeur ? cbChecked : cbUnchecked;
  Synchroniser();
  update();
  // Called once the fields are set, because the radio button's version reads Checked().
  EtatChange();
}

// There is no test for an unchanged value: setting the same state again notifies again. Grey
// counts as not checked, and siblings are released in EtatChange before the handler runs in
// Notifier.
void TQLCustomCBRB::SetState(TCheckBoxState valeur) {
  etat_ = valeur;
  checked_ = valeur == cbChecked;
  Synchroniser();
  update();
  EtatChange();
  Notifier();
}

// clicked is emitted after the toggle with the resulting value, even when Basculer changed
// nothing, as for a click on a radio button already checked.
void TQLCustomCBRB::Click() {
  QPointer<TQLCustomCBRB> garde(this);
  Basculer();
  if (garde) emit clicked(checked_);
}

void TQLCustomCBRB::Retailler() {
  if (creation_ || !autoSize_) return;
  const TTailleCaseACocher t = TailleCaseACocher(font(), text(), wordWrap_, width(), largeurCase_, hauteurCase_);
  resize(t.largeur, t.hauteur);
  update();
}

// The press only arms the click; the state changes on release. Double clicks are sent here too, so
// the second press of a quick pair counts as a click of its own.
void TQLCustomCBRB::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    appuye_ = true;
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
  }
  update();
}

void TQLCustomCBRB::mouseReleaseEvent(QMouseEvent* e) {
  // Evaluated before appuye_ is cleared. A press that began elsewhere, or a release outside the
  // control, does not toggle; clearing the mark before Click lets a handler's repaint show the box
  // released.
  const bool clic = appuye_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  appuye_ = false;
  update();
  if (clic && isEnabled()) Click();
}

// Goes past QCheckBox on purpose of the key handling below: the button's own reaction to Space
// would run beside the toolkit's, which acts on release.
void TQLCustomCBRB::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }

void TQLCustomCBRB::keyReleaseEvent(QKeyEvent* e) {
  const bool touche = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Auto-repeat releases are refused, otherwise holding the key down would keep toggling the box.
  if (ReagitAuClavier() && touche && hasFocus() && isEnabled() && !e->isAutoRepeat()) {
    update();
    Click();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

VT_EVENEMENTS_PUIS(TQLCustomCBRB, QWidget, update(), focusIn, focusOut)

void TQLCustomCBRB::changeEvent(QEvent* e) {
  QCheckBox::changeEvent(e);
  if (e->type() == QEvent::FontChange) Retailler();
  if (e->type() == QEvent::EnabledChange) update();
}

// A shortcut is not passed on to QCheckBox, whose base button would answer with a click of its
// own. A disabled control consumes it without effect.
bool TQLCustomCBRB::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    // The caption's accelerator.
    if (isEnabled()) {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
      Click();
    }
    return true;
  }
  return QCheckBox::event(e);
}

void TQLCustomCBRB::paintEvent(QPaintEvent*) {
  // A paint that reaches this control while another is still running is dropped.
  if (peinture_) return;
  peinture_ = true;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setFont(font());
  const QFontMetrics fm(font());
  const int32_t hauteurW = fm.size(0, QStringLiteral("W")).height();
  // Centres the box on the first line of text, so it stays at the top beside a wrapped caption.
  // For a line height of 14 and a box of 11, (14 + 6 - 11) / 2 puts it at 4.
  const int32_t c = (hauteurW + 6 - hauteurCase_) / 2;
  const bool vide = text().isEmpty();
  int32_t hauteurTexte = hauteurW, largeurTexte = vide ? 0 : fm.horizontalAdvance(text());
  if (wordWrap_) {
    const int32_t disponible = width() - largeurCase_ - 14 + (vide ? 12 : 0);
    hauteurTexte = std::max(hauteurW, fm.boundingRect(QRect(0, 0, std::max(1, disponible), 100000),
                                                      Qt::TextWordWrap, text()).height());
    largeurTexte = disponible;
  }
  if (transparent_) {
    QWidget* cible = this;
    if (parentWidget() && qobject_cast<QTabWidget*>(parentWidget()->parentWidget())) cible = parentWidget();
    TQLDessinerObjet::DessinerFondParent(p, cible, true);
  } else {
    p.fillRect(rect(), VersQColor(CouleurFond()));
  }
  const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
  const bool actif = isEnabled();
  const int32_t w = width(), h = height();
  const QRect cadre = droiteAGauche ? QRect(w - largeurCase_ - 1, c, largeurCase_, hauteurCase_)
                                    : QRect(1, c, largeurCase_, hauteurCase_);
  const QRect dedans = cadre.adjusted(1, 1, -1, -1);
  const TCouleur couleurMarque = actif ? couleurCoche_ : couleurInactive_;
  // Centres the mark in the frame, which starts 1 pixel from the edge: (11 - 7) / 2 + 1 = 3 from
  // the left. From right to left it starts at w - 10, which is 2 pixels inside a frame starting at
  // w - 12.
  const int32_t gaucheMarque = droiteAGauche ? w - largeurCase_ + (largeurCase_ - largeurMarque_) / 2 - 1
                                             : (largeurCase_ - largeurMarque_) / 2 + 1;
  const QRect marque(gaucheMarque, c + (hauteurCase_ - hauteurMarque_) / 2, largeurMarque_, hauteurMarque_);
  if (Rond()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(VersQColor(actif ? couleurCadre_ : couleurInactive_));
    p.setBrush(appuye_ ? VersQColor(couleurClick_) : actif ? VersQColor(couleurFondCadre_) : QBrush(Qt::NoBrush));
    // The half-pixel inset puts the one-pixel outline on pixel centres, so smoothing does not
    // spread it over two rows.
    p.drawEllipse(QRectF(cadre).adjusted(0.5, 0.5, -0.5, -0.5));
    // The round mark has no hatched form: grey is drawn like checked.
    if (etat_ != cbUnchecked) {
      p.setPen(Qt::NoPen);
      p.setBrush(VersQColor(couleurMarque));
      p.drawEllipse(QRectF(marque).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
  } else {
    p.setPen(VersQColor(actif ? couleurCadre_ : couleurInactive_));
    p.setBrush(Qt::NoBrush);
    // drawRect covers one pixel more than the rectangle's width and height, hence the reduction.
    p.drawRect(cadre.adjusted(0, 0, -1, -1));
    if (appuye_)
      p.fillRect(dedans, VersQColor(couleurClick_));
    else if (actif)
      p.fillRect(dedans, VersQColor(couleurFondCadre_));
    if (etat_ == cbChecked) {
      p.fillRect(marque, VersQColor(couleurMarque));
    } else if (etat_ == cbGrayed) {
      // The hatching is written straight into the image, so the painter must be closed first.
      // Reopening it resets its settings, hence the font set again. QRect's right() and bottom()
      // name the last pixel inside, so 1 is added for the outer edges.
      p.end();
      TQLDessinerObjet::DessinerHachures(image, {marque.left(), marque.top(), marque.right() + 1, marque.bottom() + 1},
                                         3, 1, couleurMarque);
      p.begin(&image);
      p.setFont(font());
    }
  }
  // The caption; disabled, in the inactive colour (the frame's when read
  // from right to left).
  p.setPen(actif ? palette().color(QPalette::WindowText)
                 : VersQColor(droiteAGauche ? couleurCadre_ : couleurInactive_));
  p.setBrush(Qt::NoBrush);
  // Centred when the text fits, otherwise started at 1 so that its beginning stays visible.
  const int32_t t = hauteurTexte < h ? (h - hauteurTexte) / 2 : 1;
  const int format = (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic |
                     (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft);
  const QRect zoneTexte = droiteAGauche ? QRect(QPoint(6, t), QPoint(w - largeurCase_ - 6 - 1, h - 2))
                                        : QRect(QPoint(largeurCase_ + 6, t), QPoint(w - 6 - 1, h - 2));
  p.drawText(zoneTexte, format, text());
  if (AfficherFocus()) {
    // The same height as automatic sizing gives. With f = 20, a control 30 high gets a frame from
    // 7 to 23, while one 17 high gets 1 to 16.
    const int32_t f = std::max(hauteurCase_, hauteurTexte + 2) + 4;
    int32_t haut, bas;
    if (h < f) {
      haut = 1;
      bas = h - 1;
    } else {
      haut = (h - f) / 2 + 2;
      bas = (h + f) / 2 - 2;
    }
    // The same width as automatic sizing gives, limited below to the control's own.
    const int32_t d = largeurTexte + largeurCase_ + 14 - (vide ? 12 : 0);
    const TRect focus = droiteAGauche ? TRect{w - std::min(w, d) + 5, haut, w, bas}
                                      : TRect{0, haut, std::min(d, w) - 5 + (vide ? 6 : 0), bas};
    DessinerCadrePointille(p, focus, clNoir, false);
  }
  p.end();
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
  peinture_ = false;
}

// ---- Check box --------------------------------------------------------------------------

TQLCustomCheckBox::TQLCustomCheckBox(QWidget* parent) : TQLCustomCBRB(parent) {}

void TQLCustomCheckBox::Notifier() {
  if (OnClick) OnClick(this);
}

// Clicks go from unchecked to grey, if allowed, then checked, then unchecked. A grey state set by
// code goes to checked even when AllowGrayed is off.
void TQLCustomCheckBox::Basculer() {
  if (!isEnabled()) return;
  switch (State()) {
    case cbUnchecked:
      SetState(AllowGrayed() ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
  update();
}

TQLSkinCheckBox::TQLSkinCheckBox(QWidget* parent) : TQLCustomCheckBox(parent), TSkinnableParCompagnon(this) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
}

void TQLSkinCheckBox::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (!jeu.EstVide()) {
    // Tested first because SetColor would end the following of the parent's colour.
    if (!ParentColor()) SetColor(jeu.Teinte(1));
    SetCouleurCoche(jeu.Teinte(6));
    SetCouleurClick(jeu.Teinte(4));
  }
  // Index 1 is read, so the skin must have at least two fonts.
  if (skinnable_.GetUseSkinFont() && skin->NombrePolices() > 1) {
    const TPolice& police = skin->Police(1);
    QFont f = font();
    if (f.family() != police.police.family()) f.setFamily(police.police.family());
    if (f.pointSizeF() != police.police.pointSizeF()) f.setPointSizeF(police.police.pointSizeF());
    police.DonnerStyle(f);
    // A real change of font reaches changeEvent, which sizes the control again. The palette colour
    // set next is the one paintEvent uses for an enabled caption.
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, VersQColor(police.couleur));
    setPalette(p);
  }
}

void TQLSkinCheckBox::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  TQLCustomCheckBox::paintEvent(e);
}

// ---- Radio button -----------------------------------------------------------------------

TQLCustomRadioButton::TQLCustomRadioButton(QWidget* parent) : TQLCustomCBRB(parent) { setAutoExclusive(false); }

void TQLCustomRadioButton::Notifier() {
  if (OnClick) OnClick(this);
}

// A checked button stays checked when clicked, without notification; it is released by a sibling
// or by code.
void TQLCustomRadioButton::Basculer() {
  if (isEnabled() && !Checked()) SetChecked(true);
}

// Released siblings come back through here with Checked() false and stop at once, which ends the
// recursion. Only direct children of the same parent form a group.
void TQLCustomRadioButton::EtatChange() {
  if (!Checked() || !parentWidget()) return;
  for (auto* autre :
       parentWidget()->findChildren<TQLCustomRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (autre != this && autre->Checked()) autre->SetCheckedSansNotification(false);
}

}  // namespace vt
