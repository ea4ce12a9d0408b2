/*
 * Gives the code its French wording for pickers: captions of "only..." filters, sort choices,
 * column heads, family and heading choices, and window names. There is no logic here; a text is
 * reached by its identifier, so a wording can change without touching the callers, while renaming
 * an identifier touches them all.
 */
#pragma once
// The texts of the selection dialogs.

#include "foundation/text/Textes.h"

namespace vt {

// Entries that look alike are separate on purpose and are not to be merged: "extraites" and
// "extraits" differ by the gender of what is listed, and "Trier par : nom" is a whole caption
// where EcrSelecNom is the bare word "Nom". A change of term, say for "Capacité", therefore has to
// be made in both the sort caption and the bare word. EcrSelecFormatRubriqueLettre is a
// printf-style format, not a caption: it must keep exactly one %s, since a format with more
// placeholders than arguments reads values that were not passed.
VT_TEXTE(EcrSelecTitre, "Sélectionner")
VT_TEXTE(SupConstNouveau1, "Nouveau")
// Shared by the course protection and the users administration.
VT_TEXTE(SupConstUtilisateurs1, "Utilisateurs")
VT_TEXTE(EcrSelecUniquementExtraites, "Uniquement les extraites")
VT_TEXTE(EcrSelecUniquementExtraits, "Uniquement les extraits")
VT_TEXTE(EcrSelecUniquementMatieres, "Uniquement les matières")
VT_TEXTE(EcrSelecUniquementProfesseurs, "Uniquement les professeurs")
VT_TEXTE(EcrSelecUniquementSalles, "Uniquement les salles")
VT_TEXTE(EcrSelecUniquementTypes, "Uniquement les types")
VT_TEXTE(EcrSelecUniquementCursusConcernes, "Uniquement des cursus concernés")
VT_TEXTE(EcrSelecUniquementAvecCapacitesAdequates, "Uniquement avec des capacités adéquates")
VT_TEXTE(EcrSelecUniquementAvecSiteCompatible, "Uniquement avec des sites compatibles")
VT_TEXTE(EcrSelecUniquementLesIntervenants, "Uniquement les intervenants")
VT_TEXTE(EcrSelecUniquementLesNonIntervenants, "Uniquement les non intervenants")
VT_TEXTE(EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere, "Uniquement les profs de la matière")
VT_TEXTE(EcrSelecCompatiblesAvecCursus, "Uniquement ceux compatibles avec le cursus")
VT_TEXTE(EcrSelecLibreSurPeriode, "Libre sur toute la période")
VT_TEXTE(EcrSelecPartiellementLibreSurPeriode, "Partiellement libre sur la période")
VT_TEXTE(EcrSelecBtnTotalementLibre, "Libre pour tous les cours")
VT_TEXTE(EcrSelecBtnPartiellementLibre, "Libre pour au moins un cours")
VT_TEXTE(EcrSelecPasElementCorrespondantSelection, "Aucun élément ne correspond à la sélection.")
VT_TEXTE(EcrSelecSelectionEnCours, "Sélection en cours...")
VT_TEXTE(EcrSelecTriPar, "Trier par :")
VT_TEXTE(EcrSelecTriParNom, "Trier par : nom")
VT_TEXTE(EcrSelecTriParCode, "Trier par : code")
VT_TEXTE(EcrSelecTriParCapacite, "Trier par : capacité")
VT_TEXTE(EcrSelecTriParTauxDOccupation, "Trier par : taux d'occupation")
VT_TEXTE(EcrSelecTriParSite, "Trier par : site")
VT_TEXTE(EcrSelecNom, "Nom")
VT_TEXTE(EcrSelecCode, "Code")
VT_TEXTE(EcrSelecCapacite, "Capacité")
VT_TEXTE(EcrSelecTauxOccupation, "Taux d'occupation")
VT_TEXTE(EcrSelecSite, "Site")
VT_TEXTE(EcrSelecRubriqueAutreCaractere, "Autres")
VT_TEXTE(EcrSelecFormatRubriqueLettre, "%s")
VT_TEXTE(SupConstSans_rubrique2, "Sans rubrique")
VT_TEXTE(ChoixRubriquesToutesLesRubriques, "Toutes les rubriques")
VT_TEXTE(ChoixRubriquesAuMoinsUne, "Au moins une")
VT_TEXTE(EcrSelecFamilles, "Familles")
// The ready-made pickers.
VT_TEXTE(SupConstPeriode2, "Période")
VT_TEXTE(SupConstDuree2, "Durée")
VT_TEXTE(SupConstStructure, "Structure")
VT_TEXTE(SupConstClasse, "Classe")
VT_TEXTE(SupConstParties, "Parties")
VT_TEXTE(SupConstOption1, "Option")
VT_TEXTE(SupConstStatut1, "Statut")
VT_TEXTE(EcrEditionSites, "Sites")
VT_TEXTE(EcrSelecRegroupementCours, "Regroupement de cours")

}  // namespace vt
