#pragma once
// The dialog that moves a window's columns between "available" and "shown",
// orders the shown ones and may ask for the default widths. It works on its
// own copy of the caller's set: the caller's set changes only on Validate.
// The two lists are the program's transfer panel of skinned lists; each row
// stands for one column of the set, by its 1-based position.

#include "foundation/text/Textes.h"
#include "screens/courses/detail/Colonnes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TQLSkinTransfert;
class TQLbsSkinButton;

VT_TEXTE(EcrColonneFicheEditionDesListes, "Personnaliser la liste")
VT_TEXTE(EcrColonneDisponibles, "Colonnes disponibles")
VT_TEXTE(EcrColonneAffichees, "Colonnes affichées")
VT_TEXTE(EcrColonneLargeursParDefaut, "Largeurs par défaut")
VT_TEXTE(SupConstTous1, "Tous >")
// The key SupConstAucun1 of data/typologies/SupTypologieCours.h, under a name of
// this dialog, with the button's own default.
inline const TChaineRessource ChoixColonnesAucun{"SupConstAucun1", "< Aucun"};

class TFicheChoixColonne : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheChoixColonne(const TColonnes& colonnes, bool deuxColonnes, QWidget* parent = nullptr);

  const TColonnes& Colonnes() const noexcept { return colonnes_; }
  bool LargeursParDefautDemandees() const noexcept { return largeursParDefaut_; }
  bool DeuxColonnes() const noexcept { return deuxColonnes_; }

  // The panel "KvdSelectionColonnes": the hidden columns on the left in
  // declaration order, the shown ones on the right by order number.
  TQLSkinTransfert* Transfert() const noexcept { return transfert_; }
  TQLbsSkinButton* BoutonLargeurs() const noexcept { return largeurs_; }
  TQLbsSkinButton* BoutonValider() const noexcept { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const noexcept { return annuler_; }

 private:
  void Remplir();
  void ApresPassage();

  TColonnes colonnes_;
  bool deuxColonnes_;
  bool largeursParDefaut_ = false;
  TQLSkinTransfert* transfert_ = nullptr;
  TQLbsSkinButton *largeurs_ = nullptr, *valider_ = nullptr, *annuler_ = nullptr;
};

// Answers true on Validate, the caller's set then replaced; the default
// widths are asked only when the user clicked for them and validated.
bool ChoisirColonnes(TColonnes& colonnes, bool deuxColonnes, bool& largeursParDefaut, QWidget* parent = nullptr);

}  // namespace vt
