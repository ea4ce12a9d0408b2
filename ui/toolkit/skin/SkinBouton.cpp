/*
 * Paints a skinned push button and brings mouse, keys, accelerators and window-level Return or
 * Escape to one click path, ButtonClick, which runs the handler or linked action, emits clicked
 * and closes the dialog. The down_ flag, read with the hover flag and group index, decides what
 * PeindreEtat draws. Caption and font changes pass through AjusterLargeur, which resizes the
 * button and then has AlignerGroupe move its neighbours. FocusChange, driven by the application's
 * focus signal, settles which button answers Return, and an event filter on the window catches the
 * keys the focused control left.
 */
#include "ui/toolkit/skin/SkinBouton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/PeintureControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

int32_t LargeurBoutonCharte(const QFont& police, const QString& libelle) {
  const int32_t texte = TQLRetaillageObjet::LargeurTexte(police, libelle);
  // A 40 pixel caption of 6 characters gives 70, raised to 75; 150 pixels give 180 with 25
  // characters but 210 with 26.
  return std::max(75, texte + (libelle.size() < 26 ? 30 : 60));
}

void AlignerGroupeBoutons(std::vector<TBoutonAligne>& boutons, size_t moi, TLeftRight alignement) {
  if (moi >= boutons.size() || boutons.size() < 2) return;
  if (alignement == TLeftRight::taRightJustify) {
    // Taken before anything moves, since the loop changes the edges it is compared with. The last
    // button is the anchor and stays. With left/width pairs 0/75, 60/95, 160/75 and `moi` 1, the
    // reference is 155: the second goes to 160 - 95 = 65, the first to 65 - 75 = -10.
    const int32_t reference = boutons[moi].left + boutons[moi].largeur;
    for (size_t i = boutons.size() - 1; i-- > 0;) {
      if (i == moi || boutons[i].left + boutons[i].largeur <= reference)
        boutons[i].left = boutons[i + 1].left - boutons[i].largeur;
    }
  } else {
    const int32_t reference = boutons[moi].left;
    // The first button is the anchor here, so the loop runs upward: each place depends on the one
    // just set before it.
    for (size_t i = 1; i < boutons.size(); ++i) {
      if (i == moi || boutons[i].left >= reference) boutons[i].left = boutons[i - 1].left + boutons[i - 1].largeur;
    }
  }
}

TQLbsSkinButton::TQLbsSkinButton(QWidget* parent) : QAbstractButton(parent), TbsControleSkinnable(this) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setFont(PoliceQt("Arial", 8));
  resize(75, 26);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) { FocusChange(nouveau); });
}

TQLbsSkinButton::~TQLbsSkinButton() {
  // The focus leaves this button while QWidget's destructor runs, after this
  // class is gone: the application's focus signal must not reach it then.
  QObject::disconnect(qApp, nullptr, this, nullptr);
  // The pointer is a QPointer, null by itself when the window was destroyed first.
  if (fenetreSurveillee_) fenetreSurveillee_->removeEventFilter(this);
}

void TQLbsSkinButton::SetCanFocused(bool v) {
  canFocused_ = v;
  setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void TQLbsSkinButton::SetDown(bool v) {
  down_ = v;
  update();
  // A group is the direct children of one parent sharing a non-zero index. The recursive call ends
  // at once, because a button being raised has down_ false and fails this test.
  if (groupIndex_ != 0 && down_ && !allowAllUp_) {
    for (TQLbsSkinButton* autre : parentWidget() ? parentWidget()->findChildren<TQLbsSkinButton*>(
                                                       QString(), Qt::FindDirectChildrenOnly)
                                                 : QList<TQLbsSkinButton*>()) {
      if (autre != this && autre->groupIndex_ == groupIndex_ && autre->down_) autre->SetDown(false);
    }
  }
}

void TQLbsSkinButton::SetGroupIndex(int32_t v) {
  groupIndex_ = v;
  // A toggle of a group is worked with the mouse only.
  if (v != 0) SetCanFocused(false);
}

VT_MODIFIER_PUIS(TQLbsSkinButton, update(), (SetGlyph, const TBitmap&, glyph_))
void TQLbsSkinButton::SetNumGlyphs(int32_t v) { if (ChangerSiDifferent(numGlyphs_, v)) update(); }
void TQLbsSkinButton::SetMargin(int32_t v) {
  // -1 is the lowest margin accepted; anything below it is dropped and the old margin stays.
  if (v == margin_ || v < -1) return;
  margin_ = v;
  update();
}
void TQLbsSkinButton::SetSpacing(int32_t v) { if (ChangerSiDifferent(spacing_, v)) update(); }
void TQLbsSkinButton::SetLayout(TbsButtonLayout v) { if (ChangerSiDifferent(layout_, v)) update(); }

void TQLbsSkinButton::SetDefault(bool v) {
  default_ = v;
  // The form's focus decides which button answers Return; asked again now.
  if (canFocused_) FocusChange(QApplication::focusWidget());
}

void TQLbsSkinButton::SetCharteGraphique(bool v) {
  charte_ = v;
  if (v) AjusterLargeur();
}

void TQLbsSkinButton::SetGroupeAlignement(TLeftRight v) {
  groupeAlignement_ = v;
  // The group must agree on its side, because Groupe sorts and AlignerGroupe lays out by the
  // calling button's own value. The field is written directly, as the setter would start the same
  // walk from every neighbour. Nothing moves until the next alignment.
  for (TQLbsSkinButton* b : Groupe())
    if (b != this) b->groupeAlignement_ = v;
}

void TQLbsSkinButton::SetGroupeAlignementIndex(int32_t v) {
  groupeAlignementIndex_ = v;
  if (v != -1) AlignerGroupe();
}

void TQLbsSkinButton::SetAction(QAction* action) {
  action_ = action;
  ImageAction();
}

void TQLbsSkinButton::SetCaption(const QString& texte) {
  setText(texte);
  AjusterLargeur();
}

void TQLbsSkinButton::AjusterLargeur() {
  // Widths set by a form being loaded, or by hand outside the charter, are left alone.
  if (chargement_ || !charte_) return;
  const int32_t voulue = LargeurBoutonCharte(font(), text());
  if (voulue == width()) return;
  const int32_t ancienne = width();
  // Aligned right, the right edge is held: at x 100, growing from 75 to 95 moves the button to x
  // 80. Groupe sorts on that edge, so the order is still right when the group is aligned next.
  if (groupeAlignement_ == TLeftRight::taRightJustify)
    setGeometry(x() + ancienne - voulue, y(), voulue, height());
  else
    resize(voulue, height());
  if (groupeAlignementIndex_ != -1) AlignerGroupe();
}

std::vector<TQLbsSkinButton*> TQLbsSkinButton::Groupe() const {
  std::vector<TQLbsSkinButton*> groupe;
  if (groupeAlignementIndex_ == -1 || !parentWidget()) return groupe;
  for (TQLbsSkinButton* b :
       parentWidget()->findChildren<TQLbsSkinButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->groupeAlignementIndex_ != groupeAlignementIndex_) continue;
    // Aligned right, the right edges keep the order: a button that grew past
    // its neighbour's left edge must not jump over it.
    const bool droite = groupeAlignement_ == TLeftRight::taRightJustify;
    // Insertion before the first button whose edge lies further right keeps the list sorted;
    // buttons with equal edges stay in child order.
    auto pos = std::find_if(groupe.begin(), groupe.end(), [b, droite](TQLbsSkinButton* g) {
      return droite ? g->x() + g->width() > b->x() + b->width() : g->x() > b->x();
    });
    groupe.insert(pos, b);
  }
  return groupe;
}

void TQLbsSkinButton::AlignerGroupe() {
  std::vector<TQLbsSkinButton*> groupe = Groupe();
  std::vector<TBoutonAligne> places;
  size_t moi = 0;
  for (size_t i = 0; i < groupe.size(); ++i) {
    places.push_back({groupe[i]->x(), groupe[i]->width()});
    if (groupe[i] == this) moi = i;
  }
  // Works on copies of the places, so the widgets are moved only once the whole layout is known.
  // An empty group or a single button comes back unchanged.
  AlignerGroupeBoutons(places, moi, groupeAlignement_);
  for (size_t i = 0; i < groupe.size(); ++i)
    if (groupe[i]->x() != places[i].left) groupe[i]->move(places[i].left, groupe[i]->y());
}

bool TQLbsSkinButton::PeutPrendreFocus() const {
  return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus;
}

void TQLbsSkinButton::ButtonClick() {
  // The handler or the action may destroy the button, and its members cannot be read after that;
  // the guard turns null in that case.
  QPointer<TQLbsSkinButton> garde(this);
  if (canFocused_ && modalResult_ != 0) {
    // Set before the handler runs, so that the handler already finds the button's answer in the
    // dialog's result. The dialog is closed only further down, after the handler.
    if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->setResult(modalResult_);
  }
  if (OnClick)
    OnClick(this);
  else if (action_)
    action_->trigger();
  if (!garde) return;
  emit clicked(down_);
  // The form closes with the button's answer, as a modal result does.
  if (canFocused_ && modalResult_ != 0) {
    if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->done(modalResult_);
  }
}

void TQLbsSkinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QAbstractButton::mousePressEvent(e);
  // Focus is taken before the button goes down, so the control being left can finish its entry
  // first. If it keeps the focus, the press is dropped and no click follows.
  if (canFocused_ && !hasFocus()) {
    focusParSouris_ = true;
    if (PeutPrendreFocus()) setFocus(Qt::MouseFocusReason);
    focusParSouris_ = false;
    if (!hasFocus()) return;  // the focus went elsewhere (a check refused it)
  }
  appuiSouris_ = true;
  if (!down_) {
    survol_ = true;
    SetDown(true);
    // A toggle clicks on the press, not on the release. Clearing relachementPermis_ keeps the
    // release of this same press from raising it again; only a later press on a button already
    // down permits that.
    if (groupIndex_ != 0) {
      ButtonClick();
      relachementPermis_ = false;
    }
  } else if (groupIndex_ != 0) {
    relachementPermis_ = true;
  }
}

// Qt sends the second press of a quick pair as a double click; handled as a press, it still gives
// its own click.
void TQLbsSkinButton::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TQLbsSkinButton::mouseReleaseEvent(QMouseEvent* e) {
  // Only a press this button accepted counts: one dropped for lack of focus leaves appuiSouris_
  // false, and its release does nothing.
  if (e->button() != Qt::LeftButton || !appuiSouris_) return;
  appuiSouris_ = false;
  const bool dedans = rect().contains(e->position().toPoint());
  if (groupIndex_ == 0) {
    if (dedans) {
      SetDown(false);
      ButtonClick();
    } else {
      // Released outside, the press is cancelled without a click.
      down_ = false;
    }
  } else if (down_ && allowAllUp_ && relachementPermis_ && dedans) {
    SetDown(false);
    ButtonClick();
  }
}

void TQLbsSkinButton::keyPressEvent(QKeyEvent* e) {
  if (!canFocused_) return QAbstractButton::keyPressEvent(e);
  // Space presses now and clicks when released, while Return clicks at once. Other keys are
  // ignored so that they travel up to the window, where the default and cancel buttons watch for
  // them.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    SetDown(true);
  } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    ButtonClick();
  } else {
    e->ignore();
  }
}

void TQLbsSkinButton::keyReleaseEvent(QKeyEvent* e) {
  if (canFocused_ && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    SetDown(false);
    ButtonClick();
    return;
  }
  e->ignore();
}

void TQLbsSkinButton::enterEvent(QEnterEvent* e) {
  survol_ = true;
  // A toggle that is down looks the same with or without hover, so no repaint is needed.
  if (!(groupIndex_ != 0 && down_)) update();
  QAbstractButton::enterEvent(e);
}

void TQLbsSkinButton::leaveEvent(QEvent* e) {
  survol_ = false;
  if (!(groupIndex_ != 0 && down_)) update();
  QAbstractButton::leaveEvent(e);
}

void TQLbsSkinButton::focusInEvent(QFocusEvent* e) {
  QAbstractButton::focusInEvent(e);
  if (canFocused_) update();
}

void TQLbsSkinButton::focusOutEvent(QFocusEvent* e) {
  // Losing the focus while Space is held raises the button without a click, since the key's
  // release will go to another control. A toggle keeps its state.
  if (groupIndex_ == 0 && down_) down_ = false;
  QAbstractButton::focusOutEvent(e);
  if (canFocused_) update();
}

void TQLbsSkinButton::changeEvent(QEvent* e) {
  QAbstractButton::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    // The hover mark is dropped, so a button enabled again looks at rest until the pointer next
    // enters it.
    survol_ = false;
    update();
  } else if (e->type() == QEvent::FontChange) {
    AjusterLargeur();
  }
}

bool TQLbsSkinButton::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    // The caption's accelerator focuses and clicks the button.
    if (canFocused_ && PeutPrendreFocus()) {
      setFocus(Qt::ShortcutFocusReason);
      ButtonClick();
    }
    // Reported as handled even when the button cannot take the focus, so QAbstractButton does not
    // run its own click for the accelerator.
    return true;
  }
  // A new parent may put the button in another window, and the key filter has to follow it.
  if (e->type() == QEvent::ParentChange) SurveillerFenetre();
  return QAbstractButton::event(e);
}

void TQLbsSkinButton::showEvent(QShowEvent* e) {
  QAbstractButton::showEvent(e);
  SurveillerFenetre();
  // With no focus in this window yet, no focus signal has settled who answers Return, so the
  // default button starts as the active one.
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window()) defautActif_ = default_;
}

void TQLbsSkinButton::SurveillerFenetre() {
  QWidget* fenetre = window();
  // A button without parent is its own window and gets no filter on itself.
  if (fenetre == fenetreSurveillee_ || fenetre == this) return;
  if (fenetreSurveillee_) fenetreSurveillee_->removeEventFilter(this);
  fenetreSurveillee_ = fenetre;
  fenetre->installEventFilter(this);
}

// Return and Escape reach the form when the control in focus leaves them;
// the active default and the cancel button answer them there.
bool TQLbsSkinButton::eventFilter(QObject* objet, QEvent* e) {
  // Returning true stops the key here, so a QDialog does not also run its own Return or Escape
  // handling.
  if (objet == fenetreSurveillee_ && e->type() == QEvent::KeyPress && isVisible()) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && defautActif_ && isEnabled()) {
      ButtonClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape && cancel_ && canFocused_ && !(k->modifiers() & Qt::ShiftModifier) &&
        PeutPrendreFocus()) {
      ButtonClick();
      return true;
    }
  }
  return QAbstractButton::eventFilter(objet, e);
}

void TQLbsSkinButton::FocusChange(QWidget* nouveau) {
  if (!nouveau || nouveau->window() != window()) {
    // When the focus goes to another window, this one keeps its state; only a loss of all focus
    // restores the default button.
    if (!nouveau) defautActif_ = default_;
    return;
  }
  const bool avant = defautActif_;
  // A focused skin button takes Return for itself: with Cancel in focus, a default OK gives it up,
  // and gets it back when the focus moves to an edit.
  if (qobject_cast<TQLbsSkinButton*>(nouveau))
    defautActif_ = nouveau == this;
  else
    defautActif_ = default_;
  if (avant != defautActif_) update();
}

void TQLbsSkinButton::ImageAction() {
  if (action_ && glyph_.Vide() && !action_->icon().isNull()) {
    // The first size the icon offers is used, or 16 x 16 when it lists none.
    const QSize taille = action_->icon().availableSizes().value(0, QSize(16, 16));
    // This format has no alpha, so the icon is painted over magenta, which is left showing
    // wherever the icon is transparent.
    QImage image(taille, QImage::Format_RGB32);
    image.fill(VersQColor(clMagenta));
    {
      QPainter p(&image);
      action_->icon().paint(&p, QRect(QPoint(0, 0), taille));
    }
    glyph_.SetImage(image);
    glyph_.transparent = true;
  }
  update();
}

void TQLbsSkinButton::ChargerSkin() {
  TbsControleSkinnable::ChargerSkin();
  TQLbsSkinData* skin = SkinQL();
  // Without skin data the colours already held are kept.
  if (!skin) return;
  couleurTexteInactif_ = skin->SkinJeuxCouleurs().EstVide() ? 0xB3B3B3 : skin->SkinJeuxCouleurs().Teinte(4);
  couleurTexte_ = clNoir;
  couleurTexteActif_ = clNoir;
  couleurTexteEnfonce_ = clNoir;
}

void TQLbsSkinButton::paintEvent(QPaintEvent*) {
  skinnable_.VerifierSkin();
  QPainter p(this);
  PeindreEtat(p);
}

void TQLbsSkinButton::PeindreEtat(QPainter& p) {
  const bool focusClavier = hasFocus() && canFocused_;
  // A push button looks pressed only while the pointer is over it, or when the keyboard holds it
  // down; a toggle looks pressed as long as it is down.
  const bool enfonce =
      down_ && ((groupIndex_ == 0 && (survol_ || (focusClavier && !appuiSouris_))) || groupIndex_ != 0);
  const bool avecSkin = IndexPartieSkin() != -1 && SkinQL();
  // The plain look has no dotted focus frame, so there the keyboard focus is shown as hover.
  const bool survole = avecSkin ? survol_ : (survol_ || focusClavier);
  QFont police = font();
  TCouleur texte = clNoir;
  const TRect client{0, 0, width(), height()};
  if (avecSkin) {
    DessinerFondParent(p, this, false);
    const TJeuxCouleurs& jeu = SkinQL()->SkinJeuxCouleurs();
    // An empty colour set has no shades to give; the fixed grey passed as second argument is used
    // instead.
    const auto teinte = [&jeu](int32_t n, TCouleur defaut) { return jeu.EstVide() ? defaut : jeu.Teinte(n); };
    TCouleur fond = teinte(2, 0xF0F0F0);
    if (!isEnabled()) {
      fond = teinte(1, 0xF8F8F8);
      texte = couleurTexteInactif_;
    } else if (enfonce) {
      fond = teinte(4, 0xB3B3B3);
      texte = couleurTexteEnfonce_;
      police.setBold(true);
    } else if (survole) {
      fond = teinte(3, 0xD0D0D0);
      texte = couleurTexteActif_;
      police.setBold(true);
    } else {
      texte = couleurTexte_;
    }
    // The clip holds for the background and border only; it is lifted before the caption is drawn.
    p.save();
    p.setClipRegion(CreerRegionControle(width(), height(), 0));
    p.fillRect(rect(), VersQColor(fond));
    p.setPen(VersQColor(teinte(5, 0x999999)));
    p.setBrush(Qt::NoBrush);
    // The half pixel offset centres the one pixel pen on the outermost pixels, so the line stays
    // sharp and inside the button.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 2.5, 2.5);
    p.restore();
  } else {
    // The plain look.
    const TCouleur cadre = (enfonce || survole) ? 0x800000 : clBtnShadow;
    const TCouleur fond = enfonce ? 0xB59385 : survole ? 0xD2BDB6 : clBtnFace;
    p.fillRect(rect(), VersQColor(fond));
    p.setPen(VersQColor(cadre));
    p.drawRect(0, 0, width() - 1, height() - 1);
    if (!isEnabled()) texte = clBtnShadow;
  }
  p.setFont(police);
  p.setPen(VersQColor(texte));
  // Glyph cells count from 1: normal, disabled, pressed, hovered. A state without its own picture
  // falls back to the normal one: with 3 cells a hovered button shows cell 1, and with 2 a pressed
  // one does too.
  int32_t cellule = 1;
  if (enfonce && numGlyphs_ > 2) cellule = 3;
  else if ((survole || enfonce) && numGlyphs_ > 3) cellule = 4;
  else if (isEnabled() || numGlyphs_ < 2) cellule = 1;
  else cellule = 2;
  DessinerLibelleEtGlyphe(p, client, margin_, spacing_, layout_, text(), &glyph_, numGlyphs_, cellule, enfonce);
  if (focusClavier && avecSkin) {
    // The part's text rectangle (its right edge one pixel in), grown by 5, 3
    // or 1 pixels as the button is pressed, hovered or at rest.
    const int32_t marge = enfonce ? 5 : survole ? 3 : 1;
    // For a 100 x 26 button at rest this gives 5, 5, 94, 21; pressed, it gives 1, 1, 98, 25.
    const TRect focus{client.left + 6 - marge, client.top + 6 - marge, client.right - 7 + marge,
                      client.bottom - 6 + marge};
    DessinerCadrePointille(p, focus, clBlanc, false);
  }
}

}  // namespace vt
