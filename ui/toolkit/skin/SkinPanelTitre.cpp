#include "ui/toolkit/skin/SkinPanelTitre.h"

#include <QLabel>

#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

namespace {

// The caption's font and colour from one of the skin's fonts; each part
// changes only when it differs, the size always.
void PrendrePolice(TQLCustomPanelTitre& panel, const TPolice& police, bool nom, bool couleur, bool style) {
  QFont f = panel.font();
  if (nom && f.family() != police.police.family()) f.setFamily(police.police.family());
  if (police.police.pointSize() > 0)
    f.setPointSize(police.police.pointSize());
  else if (police.police.pixelSize() > 0)
    f.setPixelSize(police.police.pixelSize());
  if (style) police.DonnerStyle(f);
  panel.setFont(f);
  panel.Libelle()->setFont(f);
  if (couleur) panel.SetCouleurTexte(police.couleur);
}

TCouleur CouleurTexte(const TQLCustomPanelTitre& panel) {
  return DeQColor(panel.Libelle()->palette().color(QPalette::WindowText));
}

}  // namespace

// ---- Both kinds ---------------------------------------------------------------------------

TQLCustomSkinPanelTitre::TQLCustomSkinPanelTitre(QWidget* parent)
    : TQLCustomPanelTitre(parent), TSkinnableParCompagnon(this) {
  // Called only once a skin is given, when the derived kind is whole.
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
}

void TQLCustomSkinPanelTitre::ReappliquerSkin() {
  if (EstSkinne() && GetQLSkinData()) AppliquerSkin(GetQLSkinData());
}

void TQLCustomSkinPanelTitre::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  TQLCustomPanelTitre::paintEvent(e);
}

// ---- Section title ------------------------------------------------------------------------

VT_MODIFIER_PUIS(TQLSkinPanelTitre, ReappliquerSkin(), (SetTypeTitre, EnumTypeTitre, typeTitre_))

void TQLSkinPanelTitre::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  // The main title is darker and fades to the shade of the secondary one.
  const bool principal = typeTitre_ == EnumTypeTitre::TT_Principal;
  const TCouleur fond = jeu.Teinte(principal ? 6 : 4);
  SetColor(fond);
  SetCouleurDebutDegrade(fond);
  SetCouleurFinDegrade(jeu.Teinte(4));
  PrendrePolice(*this, skin->Police(principal ? 3 : 5), true, true, true);
}

// ---- Title band of a form -------------------------------------------------------------------

TQLSkinPanelTitreDlg::TQLSkinPanelTitreDlg(QWidget* parent) : TQLCustomSkinPanelTitre(parent) { SetDegrade(false); }

VT_MODIFIER_PUIS(TQLSkinPanelTitreDlg, ReappliquerSkin(), (SetActive, bool, active_))

void TQLSkinPanelTitreDlg::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (active_) {
    SetColor(jeu.Teinte(6));
    PrendrePolice(*this, skin->Police(3), true, true, true);
  } else {
    SetColor(jeu.Teinte(4));
    const TPolice& police = skin->Police(6);
    PrendrePolice(*this, police, true, false, true);
    if (CouleurTexte(*this) != police.couleur) SetCouleurTexte(jeu.Teinte(1));
  }
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
}

}  // namespace vt
