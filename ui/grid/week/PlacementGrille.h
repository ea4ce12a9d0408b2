#pragma once
// Placing a course from a week grid: the texts of the refusals and of the
// question asked before a course moves, and what the question depends on.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

class TypeFicheCours;

VT_TEXTE(SupGrillPresenceCoursVerrOuProtege, "Présence d'un cours verrouillé ou protégé à cette place.")
VT_TEXTE(SupGrillPasAssezSallesLibresPourGroupe, "Il n'y a pas assez de salles libres pour le groupe")
VT_TEXTE(SupGrillACettePlaceHorairePourPlacerCours, "à cette place horaire pour placer le cours.")
VT_TEXTE(SupConstPlacementImpossible, "Placement impossible")
VT_TEXTE(SupGrillPeriodeCoursNonCompriseDansFiltreTravail,
         "La période du cours n'est pas comprise dans le filtre de travail.")
VT_TEXTE(SupGrillPeriodeCoursVerrouilleNonModifiable, "La période du cours est verrouillée et ne peut être modifiée.")
VT_TEXTE(SupGrillAccesProtegeAuCoursInterditChangerDePlace,
         "L'accès protégé au cours interdit de le changer de place.")
VT_TEXTE(SupRessourceSuppressionImpossibleDroitUtilisateur, "Vous n'avez pas le droit de modifier les cours.")
inline const TChaineRessource SupConstAttentionCoursVerrouille{"SupConstAttention,_ce_cours_est_verrouillé_!9",
                                                               "Attention, ce cours est verrouillé !"};
VT_TEXTE(SupGrillAttention, "Attention,")
VT_TEXTE(SupGrillProvoquerDepositionnement, "va provoquer le dépositionnement d'autres cours.")
VT_TEXTE(SupGrillProvoquerFractionnementUneSeance, "va provoquer le fractionnement du cours sur une séance.")
VT_TEXTE(SupGrillProvoquerFractionnementPlusieursSeances,
         "va provoquer le fractionnement du cours sur plusieurs séances.")
VT_TEXTE(SupGrillConfirmer, "Confirmez-vous")
VT_TEXTE(SupGrillPlacement, "ce placement")
VT_TEXTE(SupGrillCreationCoursEtPlacement, "la création du cours et son placement")
VT_TEXTE(SupGrillCePlacement, "ce placement")
VT_TEXTE(SupGrillDeplacement, "ce déplacement")
VT_TEXTE(SupGrillCeDeplacement, "ce déplacement")
VT_TEXTE(SupGrillSurCette, "sur cette")
VT_TEXTE(SupConstSemaine2, "semaine")
VT_TEXTE(SupGrillSurLes, "sur les")
VT_TEXTE(SupConstSemaines, "semaines")
VT_TEXTE(SupGrillSurBloquant, "bloquée")
VT_TEXTE(SupGrillSurFerie, "fériée")
VT_TEXTE(SupGrillSurTolere, "avec contrainte tolérée")
VT_TEXTE(SupGrillSurPossibleOuFerie, "possible ou fériée")
VT_TEXTE(SupGrillSurBloquants, "bloquées")
VT_TEXTE(SupGrillSurFeries, "fériées")
VT_TEXTE(SupGrillSurPossiblesOuFeries, "possibles ou fériées")
VT_TEXTE(SupGrillSurPossibles, "possibles")
VT_TEXTE(SupGrillReinitialiserCoursDeplaces, "Réinitialiser les cours déplacés")
VT_TEXTE(SupGrillLAccesProtegeAuCours, "L'accès au cours est protégé.")
VT_TEXTE(SupGrillNouvelleDureeCours, "Confirmez-vous la nouvelle durée du cours ?")
VT_TEXTE(SupGrillCoursNonPlace, "Le cours n'a pas pu être placé à cette place.")
VT_TEXTE(SupGrillCoursModifieEntreTemps,
         "Le cours a été modifié entre-temps : il n'a pas été déplacé. Vérifiez sa place avant de recommencer.")

VT_TEXTE(SupGrillEtapePlacer, "Double-cliquez sur le cadre pour placer le cours à cette place.")
VT_TEXTE(SupGrillEtapeDeplacer, "Double-cliquez sur le cadre pour déplacer le cours à cette place.")
VT_TEXTE(SupGrillEtapeAjouterSeance, "Double-cliquez sur le cadre pour ajouter une séance sur cette semaine.")
VT_TEXTE(SupGrillEtapeRemplacer, "Double-cliquez sur le cadre pour remplacer la ressource.")
VT_TEXTE(SupGrillEtapePlaceNonLibre, "Cette place n'est pas libre pour le cours :")
VT_TEXTE(SupGrillEtapeMeilleurePlace,
         "Le repère hachuré montre sa meilleure place : un double clic sur lui l'y place.")
VT_TEXTE(SupGrillHintMeilleurePlace, "Meilleure place du cours : double-cliquez pour l'y placer.")

VT_TEXTE(SupBlocShapeDeplacementImpossible, "Ajout d'une séance impossible")
VT_TEXTE(SupBlocShapeDeplacementImpossibleAjouterSeance,
         "Le cours a déjà une séance sur cette semaine : il n'est pas possible d'en ajouter une.")

// What the question before a placement depends on.
struct TQuestionPlacement {
  uint8_t Mode = 2;  // 0 creation and placement, 1 placement, 2 move
  bool Verrouille = false;
  bool Occupe = false;  // other courses would be unplaced
  bool SimpleDeplace = false;  // a simple course leaving its own place
  int32_t SemainesTrouvees = 0;
  int32_t SemainesCours = 0;
  bool Bloquant = false, Ferie = false, Tolere = false, PossibleOuFerie = false;
};
// The question, without its final " ?".
std::string TexteQuestionPlacement(const TQuestionPlacement& q);

// What the frame moved there tells the planner: the action its double click
// runs (its first line) and, on a place that is not free, why and where the
// best place stands. Empty while nothing waits (a placed course's frame on
// its own place).
struct TEtapeDeplacement {
  bool Remplacement = false, AjoutSeance = false;
  bool CoursPlace = false, SurSaPlace = false;
  bool Possible = true;
  bool MeilleurePlaceMontree = false;
  std::vector<std::string> Raisons;
};
std::string TexteEtapeDeplacement(const TEtapeDeplacement& e);

// Whether a locked course, or one protected against the user, of a resource
// of the sheet lies on the places from place to place + duree - 1. A mobile
// course going to a possible place passes: it moves on the weeks left free.
bool PlacesBloqueesDansFiche(const TypeFicheCours& fiche, uint32_t place, uint32_t duree, bool possible);

}  // namespace vt
