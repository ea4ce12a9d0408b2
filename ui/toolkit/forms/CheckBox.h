#pragma once
// The toolkit's own check boxes and radio buttons, drawn so that they follow
// the skin's colours: a flat square box (a round one for radio buttons) with a
// filled mark. The state, its change notification and the reactions to click
// and keyboard are the toolkit's; Qt's check box underneath only carries the
// state for accessibility.

#include <QCheckBox>
#include <functional>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

enum TCheckBoxState : uint8_t { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };

// The size an automatically sized box takes for its caption.
struct TTailleCaseACocher {
  int32_t largeur = 0;
  int32_t hauteur = 0;
};
TTailleCaseACocher TailleCaseACocher(const QFont& police, const QString& libelle, bool retourALaLigne,
                                     int32_t largeurControle, int32_t largeurCase, int32_t hauteurCase);

class TQLCustomCBRB : public QCheckBox {
  Q_OBJECT
 public:
  explicit TQLCustomCBRB(QWidget* parent = nullptr);

  bool AutoSize() const noexcept { return autoSize_; }
  void SetAutoSize(bool valeur);
  bool WordWrap() const noexcept { return wordWrap_; }
  void SetWordWrap(bool valeur);
  bool Checked() const noexcept { return checked_; }
  void SetChecked(bool valeur);
  void SetCheckedSansNotification(bool valeur);
  bool AllowGrayed() const noexcept { return allowGrayed_; }
  void SetAllowGrayed(bool valeur) { allowGrayed_ = valeur; }
  TCheckBoxState State() const noexcept { return etat_; }
  void SetState(TCheckBoxState valeur);
  // The change notification.
  std::function<void(QObject* sender)> OnClick;
  QString Caption() const { return text(); }
  void SetCaption(const QString& texte);

  TCouleur CouleurCoche() const noexcept { return couleurCoche_; }
  void SetCouleurCoche(TCouleur c) { couleurCoche_ = c; update(); }
  TCouleur CouleurCadre() const noexcept { return couleurCadre_; }
  void SetCouleurCadre(TCouleur c) { couleurCadre_ = c; update(); }
  TCouleur CouleurFondcadre() const noexcept { return couleurFondCadre_; }
  void SetCouleurFondcadre(TCouleur c) { couleurFondCadre_ = c; update(); }
  TCouleur CouleurInactive() const noexcept { return couleurInactive_; }
  void SetCouleurInactive(TCouleur c) { couleurInactive_ = c; update(); }
  TCouleur CouleurClick() const noexcept { return couleurClick_; }
  void SetCouleurClick(TCouleur c) { couleurClick_ = c; update(); }
  bool Transparent() const noexcept { return transparent_; }
  void SetTransparent(bool valeur) { transparent_ = valeur; update(); }
  // The background: with ParentColor the parent's.
  TCouleur Color() const noexcept { return couleur_; }
  void SetColor(TCouleur c);
  bool ParentColor() const noexcept { return parentColor_; }
  void SetParentColor(bool valeur) { parentColor_ = valeur; update(); }
  TCouleur CouleurFond() const;

  int32_t HauteurCase() const noexcept { return hauteurCase_; }
  int32_t LargeurCase() const noexcept { return largeurCase_; }
  // The click, as a mouse click or the keys run it.
  void Click();
  // Sizes the control to its caption when AutoSize is set.
  void Retailler();

 protected:
  virtual bool AfficherFocus() const { return focusPolicy() != Qt::NoFocus && hasFocus(); }
  virtual void Notifier() = 0;
  virtual void Basculer() = 0;
  virtual bool ReagitAuClavier() const = 0;
  // After every change of state: radio buttons release their siblings.
  virtual void EtatChange() {}
  // The box of a radio button is round.
  virtual bool Rond() const { return false; }

  VT_EVENEMENTS_QT(paint, mousePress, mouseRelease);
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  VT_EVENEMENTS_QT(keyPress, keyRelease, focusIn, focusOut, change);
  bool event(QEvent* e) override;
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  QSize sizeHint() const override { return size(); }

  int32_t hauteurCase_ = 11;
  int32_t largeurCase_ = 11;
  int32_t hauteurMarque_ = 7;
  int32_t largeurMarque_ = 7;
  bool creation_ = true;

 private:
  void Synchroniser();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool checked_ = false;
  bool allowGrayed_ = false;
  TCheckBoxState etat_ = cbUnchecked;
  TCouleur couleurCoche_;
  TCouleur couleurCadre_;
  TCouleur couleurFondCadre_ = clBlanc;
  TCouleur couleurInactive_;
  TCouleur couleurClick_;
  TCouleur couleur_;
  bool parentColor_ = true;
  bool transparent_ = false;
  bool appuye_ = false;
  bool peinture_ = false;
};

class TQLCustomCheckBox : public TQLCustomCBRB {
  Q_OBJECT
 public:
  explicit TQLCustomCheckBox(QWidget* parent = nullptr);

 protected:
  void Notifier() override;
  void Basculer() override;
  bool ReagitAuClavier() const override { return true; }
};

class TQLCheckBox : public TQLCustomCheckBox {
  Q_OBJECT
 public:
  explicit TQLCheckBox(QWidget* parent = nullptr) : TQLCustomCheckBox(parent) {}
};

// The check box in the colours and font of its skin.
class TQLSkinCheckBox : public TQLCustomCheckBox, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinCheckBox(QWidget* parent = nullptr);
  void AppliquerSkin(TQLbsSkinData* skin);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
};

// The radio button of the toolkit: checking it releases the radio buttons of
// the same parent, which are not notified.
class TQLCustomRadioButton : public TQLCustomCBRB {
  Q_OBJECT
 public:
  explicit TQLCustomRadioButton(QWidget* parent = nullptr);

 protected:
  void Notifier() override;
  void Basculer() override;
  bool ReagitAuClavier() const override { return true; }
  void EtatChange() override;
  bool Rond() const override { return true; }
};

class TQLRadioButton : public TQLCustomRadioButton {
  Q_OBJECT
 public:
  explicit TQLRadioButton(QWidget* parent = nullptr) : TQLCustomRadioButton(parent) {}
};

}  // namespace vt
