#pragma once
// The texts of the placement windows. They live in their own namespace so
// that keys shared with other screens may be declared there too.

#include "foundation/text/Textes.h"

namespace vt::ecrcalcu {

VT_TEXTE(EcrCalcuTitreFenetre, "Calculateur")
VT_TEXTE(EcrCalcuExtraits, "Extraits :")
inline const TChaineRessource SupConstTotal3{"SupConstTotal_:3", "Total :"};
VT_TEXTE(SupConstEn_échec3, "En échec")
VT_TEXTE(SupConstVerrouillés2, "Verrouillés")
VT_TEXTE(SupConstPlacés2, "Placés")
VT_TEXTE(EcrCalcuReste, "A placer")
VT_TEXTE(EcrCalcuCalcul, "...")
VT_TEXTE(SupConstFermer1, "Fermer")
VT_TEXTE(SupConstLancer_le_calcul3, "Lancer le calcul")
VT_TEXTE(SupConstArrêter_le_calcul4, "Arrêter le calcul")
VT_TEXTE(EcrCalcuEnCours, "  Etat des heures d'enseignement  ")
VT_TEXTE(EcrCalcuCoursReclasser, "Reclassement des Cours")
VT_TEXTE(EcrCalcuPlacementCours, "Placement des cours")
VT_TEXTE(EcrCalcuResolution, "Résolution")
VT_TEXTE(SupConstRéinitialiser_la_famille_des_cours_dépla8, "  Réinitialiser la famille des cours déplacés")
VT_TEXTE(SupCalcuOptimisationEnCours, "Optimisation en cours ...")
VT_TEXTE(SupConstPlacement, "Placement")
VT_TEXTE(EcrCalcuPasseResoluteur, "Passe du résoluteur")
inline const TChaineRessource SupConstVoulezVousInterrompreLePlacement{
    "SupConstVoulez-vous_interrompre_le_placement_aut6", "Voulez-vous interrompre le placement automatique ?"};
// Told when the placement or the search is asked by a user who may not
// change the courses.
VT_TEXTE(EcrCalcuModificationCoursInterdite,
         "Vous n'avez pas le droit de modifier les cours : le calcul ne peut pas être lancé.")
// Told when the profile may change the courses but not run the automatic
// placement.
VT_TEXTE(EcrCalcuPlacementAutomatiqueInterdit,
         "Vous n'avez pas le droit de lancer le placement automatique : le calcul ne peut pas être lancé.")
VT_TEXTE(EcrCalcuConfirmArretResoluteur,
         "Voulez-vous arrêter le calcul ?\nOui : arrêter le calcul\nNon : passer au cours suivant")

// Over "Lancer le calcul" while placed courses that were not locked would
// be moved, hand-placed ones among them.
VT_TEXTE(EcrCalcuCoursPlacesDeplaces,
         "Le calcul peut déplacer les cours placés (%1), ceux placés à la main compris : « Verrouiller à leur "
         "place les cours placés à la main » n'est pas coché. Verrouillez ceux à garder (Cours > Verrouiller les "
         "cours sélectionnés).")
// Under the figures, after the failed courses shown one by one.
VT_TEXTE(EcrCalcuAutresEchecs, "... et %1 autres cours en échec")

VT_TEXTE(EcrSolutRechercheSolutionEchecs, "Recherche de solution des échecs")
VT_TEXTE(EcrSolutEchecAResoudre, "Echecs à résoudre")
VT_TEXTE(EcrSolutSolutionsTrouvees, "Solutions trouvées")
inline const TChaineRessource SupConstTempsEcoule{"SupConstTemps_écoulé_:6", "Temps écoulé :"};
VT_TEXTE(EcrSolutLancerRechercheSolutions, "Lancer la recherche de solutions")
VT_TEXTE(SupConstFermer, "Fermer")
VT_TEXTE(SupConstInterrompre1, "Interrompre")
VT_TEXTE(SupConst1ère_passe3, "1ère passe")
VT_TEXTE(SupOptimEmePasse, "ème passe")
VT_TEXTE(EcrSolutCoursTraites, "Cours traités")
VT_TEXTE(EcrSolutCoursSansSolution, "Cours sans solution")
VT_TEXTE(EcrCalcuEcrSolutFractionnerCoursFixes, "Ne traiter les cours fixes que sur le filtre de travail")
VT_TEXTE(SupOptimAucunCoursEnEchec, "Aucun cours en échec")
inline const TChaineRessource SupConstVoulezVousInterrompreLaRecherche{
    "SupConstVoulez-vous_interrompre_la_recherche_?7", "Voulez-vous interrompre la recherche ?"};
VT_TEXTE(SupConst0mn1, "0mn")
VT_TEXTE(EcrSolutRechercheTerminee, "Recherche terminée")
VT_TEXTE(EcrSolutTousEchecsResolus, "Tous les échecs ont été résolus")
VT_TEXTE(EcrSolutEchecNonResolu, "Un échec n'a pas été résolu")
VT_TEXTE(EcrSolutEchecsNonResolus, "%s d'échecs n'ont pas été résolus")
// The application's hour separator and minute suffix.
VT_TEXTE(SupConstSeparateurHeures, "h")
VT_TEXTE(SupConstSuffixeMinutes, "mn")

VT_TEXTE(EcrPlaceRechSolutionsEnCours, "Recherche de solution en cours")
VT_TEXTE(SupConst1er_niveau_de_recherche4, "1er niveau de recherche")

}  // namespace vt::ecrcalcu
