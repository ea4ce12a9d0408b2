/*
 * Ties a control to its skin: SetSkinData stores the skin, ChargerSkin derives the part index from
 * it, and the palette and window shape follow from these two.
 */
#include "ui/toolkit/skin/SkinPack.h"

#include <QApplication>
#include <QPalette>

#include "ui/toolkit/skin/PeintureControles.h"

namespace vt {

void AppliquerPaletteSkin(QWidget* controle, const TQLbsSkinData* skin) {
  if (!controle) return;
  if (!skin || skin->SkinJeuxCouleurs().EstVide()) {
    // A default palette drops the skin's colours, so the widget takes the application's again.
    controle->setPalette(QPalette());
    return;
  }
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  QPalette p = controle->palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  p.setColor(QPalette::Button, VersQColor(jeu.Teinte(2)));
  p.setColor(QPalette::Mid, VersQColor(jeu.Teinte(4)));
  p.setColor(QPalette::Dark, VersQColor(jeu.Teinte(5)));
  p.setColor(QPalette::Highlight, VersQColor(jeu.Teinte(6)));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::Text, VersQColor(jeu.Teinte(4)));
  p.setColor(QPalette::Disabled, QPalette::WindowText, VersQColor(jeu.Teinte(4)));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, VersQColor(jeu.Teinte(4)));
  controle->setPalette(p);
}

void TbsControleSkinnable::SetSkinData(TbsSkinData* skin) {
  // Stored first, because ChargerSkin reads it. From -1, a skin leads to index 0; a second skin
  // only changes the palette; null brings back -1.
  skin_ = skin;
  // A first skin, or one after a removal, is read again from the part.
  if (indexPartie_ == -1 || !skin) ChargerSkin();
  else AppliquerPaletteSkin(controle_, SkinQL());
}

void TbsControleSkinnable::ChargerSkin() {
  indexPartie_ = skin_ ? 0 : -1;
  AppliquerPaletteSkin(controle_, SkinQL());
}

void TbsControleSkinnable::AppliquerForme(uint8_t genreCoins) {
  if (!controle_) return;
  // Without a part the mask must go, or the control would stay clipped to its former shape.
  if (indexPartie_ == -1)
    controle_->clearMask();
  else
    AppliquerRegionControle(controle_, genreCoins);
}

}  // namespace vt
