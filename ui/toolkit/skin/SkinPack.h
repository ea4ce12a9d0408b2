#pragma once
// What every control over the skin pack shares: it holds its skin data and the
// index of the skin part it draws with (-1: none, the control draws its plain
// look), takes part in the skin contract through a TQLBSCustomSkinnable
// companion, and takes the skin's colours into its palette. Qt draws the
// controls; a skin gives them its colours.

#include <QWidget>

#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

// System colours the skinned controls use besides those of Couleurs.h.
inline constexpr TCouleur clBtnShadow = 0xFF000010;
inline constexpr TCouleur clHighlight = 0xFF00000D;
inline constexpr TCouleur clMenuText = 0xFF000007;
inline constexpr TCouleur clGris = 0x808080;

// Gives a widget the colours of a skin's set (none: the application's palette).
void AppliquerPaletteSkin(QWidget* controle, const TQLbsSkinData* skin);

// What most controls over the skin pack do alike, one line each in their unit
// (Classe derives from BaseQt and TbsControleSkinnable):
//   VT_SKIN_PUIS_FORME(TQLbsSkinEdit)           the skin reloaded, then the shape
//   VT_FORME_APRES_TAILLE(TQLbsSkinEdit, QLineEdit)  the shape again on each resize
//   VT_PEINTURE_APRES_SKIN(TQLbsSkinEdit, QLineEdit) the skin taken before Qt paints
#define VT_SKIN_PUIS_FORME(Classe)      \
  void Classe::ChargerSkin() {          \
    TbsControleSkinnable::ChargerSkin(); \
    AppliquerForme(0);                  \
  }
#define VT_FORME_APRES_TAILLE(Classe, BaseQt)     \
  void Classe::resizeEvent(QResizeEvent* e) {     \
    BaseQt::resizeEvent(e);                       \
    AppliquerForme(0);                            \
  }
#define VT_PEINTURE_APRES_SKIN(Classe, BaseQt) \
  void Classe::paintEvent(QPaintEvent* e) {    \
    skinnable_.VerifierSkin();                 \
    BaseQt::paintEvent(e);                     \
  }

class TbsControleSkinnable : public TbsSkinControle, public ISkinnable {
 public:
  explicit TbsControleSkinnable(QWidget* controle) : skinnable_(controle), controle_(controle) {}

  // The skin pack's side.
  TbsSkinData* SkinData() const override { return skin_; }
  void SetSkinData(TbsSkinData* skin) override;
  void SetIndexPartieSkin(int32_t index) override { indexPartie_ = index; }
  int32_t IndexPartieSkin() const noexcept { return indexPartie_; }
  TQLbsSkinData* SkinQL() const noexcept { return dynamic_cast<TQLbsSkinData*>(skin_); }

  // ISkinnable, through the companion.
  VT_ISKINNABLE_PAR(skinnable_)
  TQLBSCustomSkinnable& QLSkinInformations() noexcept { return skinnable_; }

 protected:
  // The pack reloads its skin: the part is found again (0 with a skin, -1
  // without) and the colours taken. Controls add their own reading.
  virtual void ChargerSkin();
  // The window shape whenever the pack recomputes it: the given shape of the
  // shape routine while the control has a skin part, none without.
  void AppliquerForme(uint8_t genreCoins);

  TQLBSCustomSkinnable skinnable_;

 private:
  TbsSkinData* skin_ = nullptr;
  int32_t indexPartie_ = -1;
  QWidget* controle_;
};

}  // namespace vt
