#pragma once
// The push button of every skinned dialog and screen. Besides the usual
// behaviour (default and cancel buttons, modal result, actions, accelerators,
// glyphs, grouped toggle buttons) it carries the toolkit's graphic charter:
// its width follows its caption, and buttons of one alignment group stay side
// by side when one of them changes width.

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <vector>

#include "foundation/drawing/DessinControles.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinPack.h"

class QAction;

namespace vt {

enum class TLeftRight : uint8_t { taLeftJustify, taRightJustify };

// The width the charter gives a caption: its text width plus 30 (plus 60 from
// 26 characters on, where a long caption needs more air), at least 75.
int32_t LargeurBoutonCharte(const QFont& police, const QString& libelle);

// One button of an alignment group: its left edge and width.
struct TBoutonAligne {
  int32_t left = 0;
  int32_t largeur = 0;
};
// Lays the group out around button `moi`: aligned right (the list sorted by
// right edge), the buttons ending at or left of its right edge are moved, from
// the next-to-last down, so that each touches the one after it; aligned left
// (sorted by left edge), the buttons at or right of its left edge, from the
// second on, so that each touches the one before it.
void AlignerGroupeBoutons(std::vector<TBoutonAligne>& boutons, size_t moi, TLeftRight alignement);

using TNotifyEvent = std::function<void(QObject* sender)>;

class TQLbsSkinButton : public QAbstractButton, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinButton(QWidget* parent = nullptr);
  ~TQLbsSkinButton() override;

  bool UseSkinSize() const noexcept { return useSkinSize_; }
  void SetUseSkinSize(bool v) { useSkinSize_ = v; }
  bool AllowAllUp() const noexcept { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool CanFocused() const noexcept { return canFocused_; }
  void SetCanFocused(bool v);
  bool Down() const noexcept { return down_; }
  void SetDown(bool v);
  int32_t GroupIndex() const noexcept { return groupIndex_; }
  void SetGroupIndex(int32_t v);
  const TBitmap& Glyph() const noexcept { return glyph_; }
  void SetGlyph(const TBitmap& v);
  int32_t NumGlyphs() const noexcept { return numGlyphs_; }
  void SetNumGlyphs(int32_t v);
  int32_t Margin() const noexcept { return margin_; }
  void SetMargin(int32_t v);
  int32_t Spacing() const noexcept { return spacing_; }
  void SetSpacing(int32_t v);
  TbsButtonLayout Layout() const noexcept { return layout_; }
  void SetLayout(TbsButtonLayout v);
  bool Default() const noexcept { return default_; }
  void SetDefault(bool v);
  bool Cancel() const noexcept { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  int32_t ModalResult() const noexcept { return modalResult_; }
  void SetModalResult(int32_t v) { modalResult_ = v; }
  bool CharteGraphique() const noexcept { return charte_; }
  void SetCharteGraphique(bool v);
  TLeftRight GroupeAlignement() const noexcept { return groupeAlignement_; }
  void SetGroupeAlignement(TLeftRight v);
  int32_t GroupeAlignementIndex() const noexcept { return groupeAlignementIndex_; }
  void SetGroupeAlignementIndex(int32_t v);
  TNotifyEvent OnClick;
  // A linked action runs when the button is clicked (unless OnClick is set)
  // and lends its picture to a button without glyph.
  void SetAction(QAction* action);
  QAction* Action() const { return action_; }
  // The caption; the width follows it under the charter.
  void SetCaption(const QString& texte);
  // While a form is being built from its layout the width is left alone.
  void SetEnChargement(bool v) { chargement_ = v; }

  // The click of the button, also run by its keys.
  void ButtonClick();
  void AjusterLargeur();
  void AlignerGroupe();
  // The button that answers Return now.
  bool DefautActif() const noexcept { return defautActif_; }
  QSize sizeHint() const override { return {75, 26}; }

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseDoubleClick, mouseRelease, keyPress, keyRelease, enter, leave, focusIn, focusOut, change, show);
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void ChargerSkin() override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  std::vector<TQLbsSkinButton*> Groupe() const;
  void FocusChange(QWidget* nouveau);
  void ImageAction();
  void SurveillerFenetre();
  bool PeutPrendreFocus() const;
  void PeindreEtat(QPainter& p);

  bool useSkinSize_ = true;
  bool allowAllUp_ = false;
  bool canFocused_ = true;
  bool down_ = false;
  int32_t groupIndex_ = 0;
  TBitmap glyph_;
  int32_t numGlyphs_ = 1;
  int32_t margin_ = -1;
  int32_t spacing_ = 0;
  TbsButtonLayout layout_ = blGlyphLeft;
  bool default_ = false;
  bool cancel_ = false;
  int32_t modalResult_ = 0;
  bool charte_ = true;
  TLeftRight groupeAlignement_ = TLeftRight::taRightJustify;
  int32_t groupeAlignementIndex_ = -1;
  QPointer<QAction> action_;
  bool chargement_ = false;

  bool survol_ = false;
  bool appuiSouris_ = false;
  bool relachementPermis_ = false;
  bool defautActif_ = false;
  bool focusParSouris_ = false;
  QPointer<QWidget> fenetreSurveillee_;
  // Read from the skin's button part.
  TCouleur couleurTexte_ = clNoir;
  TCouleur couleurTexteActif_ = clNoir;
  TCouleur couleurTexteEnfonce_ = clNoir;
  TCouleur couleurTexteInactif_ = 0xB3B3B3;
};

}  // namespace vt
