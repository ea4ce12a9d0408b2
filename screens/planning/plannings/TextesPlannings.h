/*
 * Pairs resource keys with the French wording of the plannings and of the free-room search. Most
 * entries give VT_TEXTE one name and a text; those written out as TChaineRessource have a C++ name
 * that differs from their key and, apart from PlanningConfigurer, starts with TextesPlannings_.
 * Being inline const, these stay one object in the program however many sources include the
 * header. Two texts hold %d and two hold %s, so a reworded text must keep its placeholder and the
 * placeholder's type.
 */
#pragma once
// The texts of the plannings and of the free-room search.

#include "foundation/text/Textes.h"

namespace vt {

// The same wording stands under two keys here, EcrAffPlanningPlanningHebdo and
// EcrAffPlanningHebdomadairePlanning, so a change to one must be repeated in the other. The
// selection prompts of this group ask for a single resource, unlike those of the general planning
// below, which accept one or several.
VT_TEXTE(EcrAffPlanningMessageAttente, "Construction du planning en cours...")
VT_TEXTE(EcrAffPlanningPlanningHebdo, "Planning hebdomadaire")
VT_TEXTE(EcrAffPlanningHebdomadairePlanning, "Planning hebdomadaire")
VT_TEXTE(EcrAffPlanningHebdomadaireConfigurer, "Configurer le planning")
VT_TEXTE(EcrAffPlanningHebdomadaireAucuneSelectionProf, "Sélectionnez un enseignant dans la liste")
VT_TEXTE(EcrAffPlanningHebdomadaireAucuneSelectionClasse, "Sélectionnez un diplôme dans la liste")
VT_TEXTE(EcrAffPlanningHebdomadaireAucuneSelectionSalle, "Sélectionnez une salle dans la liste")
// The zoom's key (zoom/AffichageGrilleZoom.h), under a name of the plannings.
inline const TChaineRessource PlanningConfigurer{"EcrAffPlanningConfigurer", "Configurer..."};
// In this group a short caption is followed by the sentence that explains it: "Vider" removes
// every resource from the planning, "Enlever" only the selected one. Reword the two halves of a
// pair together.
VT_TEXTE(EcrAffPlanningTitrePlanningGeneral, "Planning général")
VT_TEXTE(EcrAffPlanningTitrePlanningRessource, "Planning par ressource")
VT_TEXTE(EcrAffPlanningPlannings, "Plannings")
VT_TEXTE(EcrAffPlanningAucuneSelectionProf, "Sélectionnez un ou plusieurs enseignants dans la liste")
VT_TEXTE(EcrAffPlanningAucuneSelectionClasse, "Sélectionnez un ou plusieurs diplômes dans la liste")
VT_TEXTE(EcrAffPlanningAucuneSelectionSalle, "Sélectionnez une ou plusieurs salles dans la liste")
VT_TEXTE(EcrAffPlanningCaptionVider, "Vider")
VT_TEXTE(EcrAffPlanningViderPlannG, "Retirer toutes les ressources du planning")
VT_TEXTE(SupConstEnlever1, "Enlever")
VT_TEXTE(EcrAffPlanningEnleverRessourceSelectionnees, "Retirer la ressource sélectionnée du planning")
inline const TChaineRessource TextesPlannings_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
// The noun just before each "Ajouter" sentence names the same kind of resource as the sentence
// does.
VT_TEXTE(EcrAffPlanningAjouterProfs, "Ajouter des enseignants au planning")
inline const TChaineRessource TextesPlannings_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
// The key speaks of classes but the wording is "diplômes", as in the selection prompts; search by
// the key, not by the displayed word.
VT_TEXTE(EcrAffPlanningAjouterClasses, "Ajouter des diplômes au planning")
inline const TChaineRessource TextesPlannings_SupConstSalles1{"SupConstSalles1", "Salles"};
VT_TEXTE(EcrAffPlanningAjouterSalles, "Ajouter des salles au planning")
VT_TEXTE(EcrAffPlanningCaptionCours, "Fiche cours")
VT_TEXTE(EcrAffPlanningFiche, "Ajouter les ressources de la fiche cours au planning")
VT_TEXTE(SupGrilleFerie, "Férié")

VT_TEXTE(EcrLibreAucuneSelectionCours, "Sélectionnez un cours dans la liste")
VT_TEXTE(EcrLibreRechercheSalleMultiSelectionCours, "La recherche ne porte que sur un seul cours")
VT_TEXTE(EcrLibreAucuneSelectionDemandeReservation, "Sélectionnez une demande de réservation dans la liste")
VT_TEXTE(EcrLibreRechercheSalleMultiSelectionDemandeReservation,
         "La recherche ne porte que sur une seule demande de réservation")
VT_TEXTE(EcrLibreSallesSelectionnees, "Salles sélectionnées")
VT_TEXTE(EcrLibreSallesExtraites, "Salles extraites")
VT_TEXTE(EcrLibreToutesLesSalles, "Toutes les salles")
VT_TEXTE(EcrLibreAuMoins1Semaine, "Libres au moins une semaine")
VT_TEXTE(EcrLibreRechercheSalle, "Recherche de salles")
VT_TEXTE(EcrLibreCoursACreer, "Cours à créer")
VT_TEXTE(EcrLibreCaracteristiqueCours, "Caractéristiques du cours")
VT_TEXTE(EcrLibreChoixPlace, "Choix de la place")
VT_TEXTE(EcrLibreChoixSalles, "Choix des salles")
VT_TEXTE(EcrLibreChoixSallesCours, "Choix des salles du cours")
VT_TEXTE(EcrLibreCritereRecherche, "Critères de recherche")
VT_TEXTE(EcrLibreLabelCumul, "Cumul")
VT_TEXTE(EcrLibreDomaineDoitPasEtreVide, "Le domaine ne doit pas être vide.")
VT_TEXTE(EcrLibreCreerLeCours, "Créer le cours")
VT_TEXTE(EcrLibrePlacerLeCours, "Placer le cours")
VT_TEXTE(EcrLibreDomaine, "Semaines libres")
VT_TEXTE(SupConstRechercher1, "Rechercher")
VT_TEXTE(SupConstCapacite2, "Capacité")
inline const TChaineRessource TextesPlannings_SupConstDuree2{"SupConstDuree2", "Durée"};
// The prefix belongs to the C++ name only: the key stays "SupConstPeriode2", its final digit
// included.
inline const TChaineRessource TextesPlannings_SupConstPeriode2{"SupConstPeriode2", "Période"};
inline const TChaineRessource TextesPlannings_SupConstNom{"SupConstNom", "Nom"};
// Short form of "Capacité", which has its own key above; rewording one leaves the other as it is.
// In the "Accès" entry that follows, the key carries an accent that the C++ name lacks, so the key
// cannot be derived from the name.
VT_TEXTE(SupConstCap2, "Cap.")
inline const TChaineRessource TextesPlannings_SupConstAcces2{"SupConstAccès2", "Accès"};
// From here on come the progress, the counts and the refusals of a search or a placement. A locked
// course has both a flat refusal and a warning with a question to confirm the move. A refusal
// caused by a public holiday has its own text, which gives the reason. Two further texts tell what
// remains after a failure: the created course, still unplaced, or the rooms already added, listed
// through %s.
VT_TEXTE(SupLibreAucunePlaceTrouvee, "Aucune place libre n'a été trouvée.")
VT_TEXTE(SupConstRecherche_en_cours_7, "Recherche en cours...")
VT_TEXTE(EcrLibreSallesTrouvees, "Salles trouvées : %d")
VT_TEXTE(EcrLibreSallesCochees, "Salles cochées : %d")
VT_TEXTE(SupLibreImpossibleDeplacerCoursVerrouille, "Impossible de déplacer un cours verrouillé.")
VT_TEXTE(SupLibreModificationImpossible, "Modification impossible")
VT_TEXTE(SupLibreAttentionCoursVerrouilles, "Attention, ce cours est verrouillé.")
VT_TEXTE(SupLibreConfirmezVousDeplacement, "Confirmez-vous son déplacement ?")
VT_TEXTE(SupLibreCoursSupprimeParUnAutreUtil, "Le cours a été supprimé par un autre utilisateur.")
VT_TEXTE(SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie, "Impossible de placer le cours à la place choisie.")
VT_TEXTE(SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie,
         "Impossible de placer le cours à la place choisie : ce jour est férié dans au moins une des semaines "
         "choisies et le placement sur les jours fériés n'est pas autorisé.")
VT_TEXTE(EcrLibreCoursCreeReste, "Le cours créé reste non placé.")
VT_TEXTE(EcrLibreChangementsConserves, "Les salles ajoutées au cours restent : %s")
VT_TEXTE(EcrLibreLabelFamilles, "Rubriques des salles :")
VT_TEXTE(EcrLibreSemainesConservees, "Le cours garde les semaines voulues.")
VT_TEXTE(EcrLibreSemainesVerrouillees, "Les semaines voulues sont toutes verrouillées : aucune salle n'y est cherchée.")
VT_TEXTE(EcrMenusRechercheSallePourSuperposable,
         "La recherche de salles ne porte pas sur un cours aux séances cumulables.")
VT_TEXTE(EcrMenusAccesProteges, "Ce cours est protégé et vous n'avez pas le droit de modifier ses salles.")
VT_TEXTE(EcrLibreSallesNonAjoutees, "Ces salles n'ont pas pu être ajoutées au cours : %s")
VT_TEXTE(EcrLibreCreationCoursRefusee, "Le cours n'a pas pu être créé.")

}  // namespace vt
