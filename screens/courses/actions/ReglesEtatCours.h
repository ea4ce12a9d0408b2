#pragma once
// What the actions on the states of courses decide without widgets: the
// changes of state a course allows, the client-side check of each course
// before the course service is asked, the questions and messages, and the
// texts and display order of the five states.

#include <cstdint>
#include <string>

#include "base/users/Utilisateurs.h"
#include "foundation/text/Textes.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

struct TypeCoursXi;

VT_TEXTE(SupAffCoursLeCoursSelectionne, "le cours sélectionné")
VT_TEXTE(SupAffCoursLesCoursSelectionnes, "les cours sélectionnés")
VT_TEXTE(SupAffCoursLeCoursExtrait, "le cours extrait")
VT_TEXTE(SupConstLes_cours_extraits2, "les cours extraits")
VT_TEXTE(SupAffCoursConfirmationNonPlacable, "Voulez-vous rendre non plaçable")
VT_TEXTE(SupAffCoursConfirmationPlacable, "Voulez-vous rendre plaçable")
VT_TEXTE(SupAffCoursConfirmerVerouiller, "Voulez-vous verrouiller")
VT_TEXTE(SupAffCoursConfirmerDeverouiller, "Voulez-vous déverrouiller")
VT_TEXTE(SupAffCoursConfirmationDeposition, "Voulez-vous dépositionner")
VT_TEXTE(SupConstAttention_ce_cours_est_verrouille_9, "Attention, ce cours est verrouillé !")
VT_TEXTE(SupConstAttention_plusieurs_cours_verrouille, "cours verrouillés !")
VT_TEXTE(SupAffCoursConfirmationDepositionCoursVerrouille, "Voulez-vous quand même le dépositionner ?")
VT_TEXTE(SupAffCoursAucunCoursPouvoirEtreDepositionne, "Aucun cours n'a pu être dépositionné.")
VT_TEXTE(SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable, "Aucun cours n'a pu être rendu non plaçable.")
VT_TEXTE(SupAffCoursAucunCoursPouvoirEtreRenduPlacable, "Aucun cours n'a pu être rendu plaçable.")
VT_TEXTE(SupAffCoursAucunCoursNePeutEtreVerouille, "Aucun cours ne peut être verrouillé.")
VT_TEXTE(SupAffCoursAucunCoursPeutEtreDeverouille, "Aucun cours ne peut être déverrouillé.")
VT_TEXTE(SupAffCoursSansDroitModifierCours, "Votre profil n'a pas le droit de modifier les cours.")
VT_TEXTE(SupAffCoursSansDroitSupprimerCours, "Votre profil n'a pas le droit de supprimer les cours.")
VT_TEXTE(SupAffCoursModificationPorprietesPlacementImpossible, "Modification impossible pour ce cours.")
VT_TEXTE(SupAffCoursConfirmationChangerProprietesPlacement, "Voulez-vous modifier les cours sélectionnés ?")
VT_TEXTE(SupConstVoulez_vous_supprimer3, "Voulez-vous supprimer")
VT_TEXTE(SupAffCoursLesCoursSelectionnesSurPeriodeActive, "les cours sélectionnés sur la période active")
VT_TEXTE(SupAffCoursLesSeancesSelectionnes, "les séances sélectionnées")
VT_TEXTE(SupAffCoursSuppressionCoursVerrouilleImpossible, "Un cours verrouillé ne peut pas être supprimé.")
VT_TEXTE(SupAffSelectionEtatsCoursALaMemePlace, "Verrouillés à la même place")
VT_TEXTE(SupAffSelectionEtatsCoursPlace, "Placés")
VT_TEXTE(SupConstNon_place3, "Non placés")
VT_TEXTE(SupConstNon_placable3, "Non plaçables")
VT_TEXTE(SupConstEn_echec_etat, "En échec")

enum TypeModificationEtatCours : uint8_t {
  MEC_Depositionner = 0,
  MEC_Verrouiller = 1,
  MEC_Deverrouiller = 2,
  MEC_RendreNonPlacable = 3,
  MEC_RendrePlacable = 4,
};
inline constexpr uint8_t ToutesActionsEtat = 0x1F;

// The changes one course in that state allows (bit n for action n); a
// locked course may be unplaced when the single-course placement option
// leaves locks alone (its bit of value 2 clear).
uint8_t ActionsAutoriseesEtatCours(TypeEtatCours etat, uint8_t optionUnSeul);

// Refusal codes of the client-side checks (0 allows).
inline constexpr uint8_t RefusIllisible = 15, RefusDroit = 16, RefusProtege = 4, RefusVerrouille = 5,
                         RefusEtat = 6;
// A course read, the user's right and its protection given: may the action
// go to the service? `verrous` are the states in which a lock holds.
uint8_t VerifierActionEtat(TypeModificationEtatCours action, const TypeCoursXi& cours, bool droit, bool protege,
                           TypeEnsembleEtatCours verrous);
// Deletion: no right (and not the owner of its protection), protected,
// locked.
uint8_t VerifierSuppression(const TypeCoursXi& cours, bool droit, bool protege);

// "Voulez-vous verrouiller les cours sélectionnés ?" and the others; for
// unplacing, the warnings on locked courses come first.
std::string LibelleCoursAction(bool depuisFiche, uint32_t nombre);
std::string QuestionActionEtat(TypeModificationEtatCours action, const std::string& libelle, uint32_t nombre,
                               uint32_t verrouilles);
// The message when no course changed; followed by the right the profile
// lacks when that right held a course back.
std::string MessageAucunChangement(TypeModificationEtatCours action, bool fauteDeDroit = false);

// The five states as the state chooser shows them: text, display order
// (1 placed, 2 not placed, 3 failed, 4 not placeable, 5 locked), and back.
std::string LibelleEtatCours(uint8_t etat);
uint8_t OrdreEtatCours(uint8_t etat);
uint8_t EtatCoursDeOrdre(uint8_t ordre);
// A click on a state of the chooser: ticking always goes; unticking the
// last ticked state is refused. Answers whether the set changed.
bool BasculerEtatChoisi(TypeEnsembleEtatCours& etats, TypeEtatCours etat);

}  // namespace vt
