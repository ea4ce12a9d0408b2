/*
 * Declares the dialog's fixed texts, its form class and SaisirPeriode, the function the rest of
 * the program calls. A TypeSaisiePeriode carries the request in and the answer out: SaisirPeriode
 * takes it by non-const reference, while the form keeps a copy of its own in saisie_ and works on
 * that. The planner's choices therefore stay in the form's widgets, in the copy and in
 * enleverClique_ until they are written to the caller's structure. The form's accessors expose the
 * state and the widgets from which such an answer can be read.
 */
#pragma once
// The period-entry dialog: one row of weeks in which the planner picks a new
// period for one course (its potential weeks and number of sessions, or its
// course weeks) or for one resource of one course, with an optional second
// row that crosses out the weeks that will pose problems.

#include <string>

#include "foundation/text/Textes.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinObjetDomaine;
class TQLSkinCheckBox;
class TQLbsSkinButton;

// Several of these texts are pieces of a sentence: one starts with a comma and ends just before a
// number, another starts with a colon. Rewording one means reading it together with the pieces it
// is joined to.
VT_TEXTE(EcrSaisieDomaineTitreMonoPotentiel, "Semaines potentielles du cours")
VT_TEXTE(EcrSaisieDomaineInfo2, "Choisissez les semaines potentielles et le nombre de séances du cours")
VT_TEXTE(SupConst_qui_ne_peut_etre_inferieur_a10, ", qui ne peut être inférieur à")
VT_TEXTE(EcrSaisieDomaineInfo5, ": le nombre de séances est compté parmi les semaines potentielles")
VT_TEXTE(EcrSaisieDomaineDuCoursPere, "du cours père")
VT_TEXTE(EcrSaisieDomaineInfo5bis, "sans dépasser leur nombre.")
VT_TEXTE(EcrSaisieDomaineLabelAide2bis, "Cliquez sur les semaines, puis saisissez le nombre de séances à droite.")
VT_TEXTE(EcrSaisieDomaineLabelAide2, "Cliquez sur les semaines pour les ajouter ou les enlever.")
VT_TEXTE(SupConstPotentiel1, "Potentiel")
VT_TEXTE(EcrSaisieDomaineTitreMonoCours2, "Période du cours")
VT_TEXTE(EcrSaisieDomaineInfo28, "Ce cours n'a plus de semaine : choisissez sa nouvelle période.")
VT_TEXTE(EcrSaisieDomaineEditionPeriodeDUnCours, "Édition de la période d'un cours")
VT_TEXTE(EcrSaisieDomaineInfo20, "Le nombre de séances du cours ne peut dépasser")
VT_TEXTE(SupConstPour_depasser_cette_limite_vous_devez_r9, "Pour dépasser cette limite, vous devez")
VT_TEXTE(SupConstAugmenter_le_nombre_de_semaines_potentie5, "augmenter le nombre de semaines potentielles.")
VT_TEXTE(EcrSaisieDomaineInfo30, "Cliquez sur les semaines pour les ajouter ou les enlever.")
VT_TEXTE(EcrSaisieDomaineTitreRessource, "Semaines de")
VT_TEXTE(EcrSaisieDomaineInfo31, "Choisissez les semaines pendant lesquelles la ressource participe au cours.")
VT_TEXTE(EcrSaisieDomaineInfo32, "Les semaines grisées ne peuvent être modifiées.")
VT_TEXTE(EcrSaisieDomaineLabelAide3, "Cliquez sur les semaines de la ressource.")
VT_TEXTE(EcrSaisieDomaineInfo34, "Les croix marquent les semaines qui poseront problème.")
VT_TEXTE(EcrSaisieDomaineDiagnostic, "Diagnostic")
VT_TEXTE(EcrSaisieDomaineInfo33, "Sans semaine, la ressource peut être enlevée du cours.")
VT_TEXTE(EcrSaisieDomaineEnleverRessource, "Enlever la ressource")
VT_TEXTE(EcrSaisieDomaineEnleverCours, "Supprimer le cours")
VT_TEXTE(EcrSaisieDomaineRendreCumulable, "Rendre le cours cumulable")
VT_TEXTE(EcrSaisieDomaineCliquezSurAnnuler, "Cliquez sur Annuler pour ne rien changer.")
VT_TEXTE(EcrSaisieDomainePasDeValeurInferieureA, "Le cours étant placé, le nombre de séances ne peut être inférieur à")

class TFicheSaisieDomaine : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheSaisieDomaine(QWidget* parent = nullptr);

  // Takes the request by const reference, so nothing the planner picks comes back through this
  // argument.
  void InitialiserSaisieDomaine(const TypeSaisiePeriode& saisie);
  void VerifierValidationPossible();

  // These accessors are const but return non-const widgets, so a caller holding a const form can
  // still change what it shows.
  TQLSkinObjetDomaine* DomaineEnSaisie() const { return domaine_; }
  QLabel* LabelMessage() const { return message_; }
  QLabel* LabelAide() const { return aide_; }
  TQLSkinCheckBox* CheckBoxRendreCumulable() const { return cumulable_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const { return annuler_; }
  TQLbsSkinButton* BtnEnlever() const { return enlever_; }
  // The entry code sets 2 for potential weeks and session count, 3 for course weeks and 4 for one
  // resource's weeks.
  int32_t Mode() const { return saisie_.mode; }
  bool Enlever() const { return enleverClique_; }

 private:
  void Disposer();
  void SurPostModification();
  void SurValeurHorsIntervalle();
  // A copy, so the caller's structure may change or go away without touching the form.
  TypeSaisiePeriode saisie_;
  bool enleverClique_ = false;
  // The widget pointers have no default value here: the constructor has to set them before an
  // accessor is used.
  QLabel* message_;
  TQLSkinObjetDomaine* domaine_;
  TQLSkinCheckBox* cumulable_;
  QLabel* aide_;
  QLabel* label1_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  TQLbsSkinButton* enlever_;
};

// Shows the dialog modally; on OK fills the weeks, the remove flag and,
// when asked, the session count and the cumulable choice.
bool SaisirPeriode(TypeSaisiePeriode& saisie);

}  // namespace vt
