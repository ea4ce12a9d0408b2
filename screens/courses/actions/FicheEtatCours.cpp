/*
 * Asks which change of placement state to apply to the selected courses and has it carried out.
 * ChoisirEtatCours reads the selection, works out the permitted actions as a bit mask, opens the
 * dialog with it, asks for confirmation unless told not to, then runs the action on the selection
 * read at the start. The mask, the dialog's buttons and the action values share one numbering: bit
 * i, button i and action i belong together.
 */
#include "screens/courses/actions/FicheEtatCours.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

// The dialog is the parent of both buttons and deletes them; the two pointers handed back are for
// access only. The name of the cancel button is a parameter, so each dialog can give its own.
void AjouterValiderAnnuler(QDialog& dialogue, QBoxLayout& racine, const char* nomAnnuler, QPushButton*& valider,
                           QPushButton*& annuler) {
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  valider = Nomme(new QPushButton(Q(ecrplacement::SupConstValider), &dialogue), "BtnValider");
  annuler = new QPushButton(Q(ecrplacement::SupConstAnnuler), &dialogue);
  annuler->setObjectName(nomAnnuler);
  bas->addWidget(valider);
  bas->addWidget(annuler);
  racine.addLayout(bas);
  QObject::connect(valider, &QPushButton::clicked, &dialogue, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, &dialogue, &QDialog::reject);
}

TFicheEtatCours::TFicheEtatCours(QWidget* parent) : QDialog(parent) {
  setObjectName("FicheEtatCours");
  setWindowTitle(Q(EcrEtatCoursModificationEtatCours));
  auto* racine = new QVBoxLayout(this);
  const TChaineRessource* textes[] = {&EcrMenusDepositionner, &EcrEtatCoursVerrouillerRouge, &EcrMenusDeverrouiller,
                                      &EcrMenusRendreNonPlacable, &EcrMenusRendrePlacable};
  const char* noms[] = {"BtnDepositionner", "BtnVerrouiller", "BtnDeverrouiller", "BtnRenreNonPlacable",
                        "BtnRendrePlacable"};
  // Each action shows the state it leads to.
  const char* images[] = {"EtatNonPlace", "VerrouRouge", "EtatPlace", "EtatNonPlacable", "EtatNonPlace"};
  // The four arrays are read at the same index, which is also the action's value: inserting or
  // moving an entry means changing all of them, the enumeration and the mask bits together.
  for (size_t i = 0; i < 5; ++i) {
    boutons_[i] = new QRadioButton(Q(*textes[i]), this);
    boutons_[i]->setIcon(QPixmap::fromImage(ImageColonne(images[i])));
    boutons_[i]->setObjectName(noms[i]);
    racine->addWidget(boutons_[i]);
  }
  AjouterValiderAnnuler(*this, *racine, "BtnAnnule", valider_, annuler_);
}

void TFicheEtatCours::SetActionsAutorisees(uint8_t actions) {
  // Going downwards leaves the lowest permitted action checked, as radio buttons of one parent
  // exclude each other. With mask 00110, button 2 is checked, then button 1 takes over, and
  // buttons 0, 3 and 4 are disabled.
  for (int i = 4; i >= 0; --i) {
    const bool permis = actions & (1u << i);
    if (permis) boutons_[size_t(i)]->setChecked(true);
    boutons_[size_t(i)]->setEnabled(permis);
  }
}

TypeModificationEtatCours TFicheEtatCours::GetActionSelectionnee() const {
  for (TypeModificationEtatCours a : {MEC_Verrouiller, MEC_Deverrouiller, MEC_RendreNonPlacable, MEC_RendrePlacable})
    if (boutons_[a]->isChecked()) return a;
  // Reached when button 0 is checked, and also when none is, as after an empty mask;
  // ChoisirEtatCours returns before opening the dialog in that last case.
  return MEC_Depositionner;
}

bool ChoisirModificationEtatCours(uint8_t actions, TypeModificationEtatCours& action) {
  TFicheEtatCours fiche;
  fiche.SetActionsAutorisees(actions);
  if (fiche.exec() != QDialog::Accepted) return false;
  action = fiche.GetActionSelectionnee();
  return true;
}

bool ChoisirEtatCours(bool sansConfirmation) {
  TypeIndices cours;
  InitialiserIndices(cours);
  SelectionnerCoursFiche(cours);
  // Nothing to choose a change for: said before the dialog opens.
  if (AucunCoursConcerne(cours)) return false;
  uint8_t actions = ToutesActionsEtat;
  // Only a single course narrows the choice by its state. Several courses, or one whose record
  // cannot be read, keep the full set of actions.
  if (cours.Nombre == 1 && XiCours) {
    TypeCoursXi c;
    if (XiLireDans(XiCours, IndiceA(cours, 1), &c))
      actions = ActionsAutoriseesEtatCours(Etat(c), ParametresUtilisateur().OptionPlacement(true));
  }
  if (actions == 0) {
    AfficherBoiteDeDialogue(true, SupAffCoursModificationPorprietesPlacementImpossible.Texte(), "", false, 0, 0, 0,
                            nullptr, BD_OK, GB_InformationSimple);
    return false;
  }
  TypeModificationEtatCours action = MEC_Depositionner;
  if (!ChoisirModificationEtatCours(actions, action)) return false;
  if (!sansConfirmation) {
    const std::string q = SupAffCoursConfirmationChangerProprietesPlacement.Texte();
    // Unplacing loses the places: no is the default of that choice's question.
    const int32_t reponse = action == MEC_Depositionner ? DemanderPerteActionCours(q) : DemanderActionCours(q);
    if (reponse != BD_ReponseOui) return false;
  }
  const bool fait = ExecuterActionEtat(action, cours);
  // Runs whatever the action returned, but not after a cancel or a refused question, which have
  // already left.
  if (!sansConfirmation && PortActionsCours().ApresAction) PortActionsCours().ApresAction();
  return fait;
}

}  // namespace vt
