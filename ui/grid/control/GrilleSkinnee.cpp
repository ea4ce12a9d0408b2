/*
 * Lends the grid the skin's colour for its cell and frame lines and gives its own colours back
 * afterwards. A skin change or a switch of the forcing leads to AppliquerCouleursSkin, which
 * decides between the two.
 */
#include "ui/grid/control/GrilleSkinnee.h"

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

TQLCustomGrille::TQLCustomGrille(QWidget* parent) : TCustomGrille(parent), TSkinnableParCompagnon(this) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData*) { AppliquerCouleursSkin(); });
}

void TQLCustomGrille::SetForceLinesColor(bool v) {
  if (ChangerSiDifferent(forceLinesColor_, v)) AppliquerCouleursSkin();
}

void TQLCustomGrille::showEvent(QShowEvent* e) {
  TCustomGrille::showEvent(e);
  skinnable_.VerifierSkin();
}

void TQLCustomGrille::AppliquerCouleursSkin() {
  const TQLbsSkinData* skin = skinnable_.GetQLSkinData();
  const bool duSkin = !forceLinesColor_ && skin && !skin->SkinJeuxCouleurs().EstVide();
  if (duSkin) {
    // Saved only on entering the skin's colours: at a second skin change LinesColor() would return
    // the first skin's shade, and the grid's own would be lost.
    if (!couleursDuSkin_) {
      lignesPropres_ = LinesColor();
      cadrePropre_ = LinesColorCadre();
    }
    // The darkest shade of the set draws the lines.
    const QColor c = VersQColor(skin->SkinJeuxCouleurs().Teinte(1));
    SetLinesColor(c);
    SetLinesColorCadre(c);
  } else if (couleursDuSkin_) {
    SetLinesColor(lignesPropres_);
    SetLinesColorCadre(cadrePropre_);
  }
  couleursDuSkin_ = duSkin;
}

}  // namespace vt
