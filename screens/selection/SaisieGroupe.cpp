/*
 * Asks for a group name in a one-line modal dialog. The constructor creates the label and the
 * entry first, because Disposer lays them out and connects the buttons that LigneBoutonsSkinnes
 * has just made. SaisirNomGroupe fills the dialog, fits its width and returns the text.
 */
#include "screens/selection/SaisieGroupe.h"

#include <QHBoxLayout>
#include <QLabel>

#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

inline const TChaineRessource SaisieGroupe_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource SaisieGroupe_Fermer{"SupConstFermer", "Fermer"};

}  // namespace

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* parent) : TFicheSaisieLigne(parent, Q(SupConstAffecter)) {
  PreparerFicheDialogue(*this, "FicheSaisieGroupe");
  label_ = Nomme(new QLabel(Q(EcrSSGrpSaisissezNomGroupe), Client()), "LabelAffecter");
  saisie_ = Nomme(new TQLbsSkinEdit(Client()), "SaisieNomGroupe");
  saisie_->setMaxLength(LongueurNom);
  saisie_->setFixedWidth(248);
  // Fermer then Valider, the default, at the bottom right.
  Disposer(LigneBoutonsSkinnes(Client(), {{annuler_, Q(SaisieGroupe_Fermer), "CancelBtn"},
                                          {valider_, Q(SaisieGroupe_Valider), "OKBtn"}}));
  valider_->SetDefault(true);
}

std::string SaisirNomGroupe(const std::string& initial) {
  TFicheSaisieGroupe f;
  f.SaisieNomGroupe()->setText(Q(initial));
  f.LabelAffecter()->adjustSize();
  // The entry is 248 wide, so a label of 160 gives 160 + 248 + 39 = 447.
  f.SetClientWidth(f.LabelAffecter()->width() + f.SaisieNomGroupe()->width() + 15 + 24);
  // A cancel and a validated blank name both return an empty string, so the caller cannot tell
  // them apart.
  if (f.exec() != 1) return {};
  return f.SaisieNomGroupe()->text().trimmed().toStdString();
}

}  // namespace vt
