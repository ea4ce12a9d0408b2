#pragma once
// Place and arrange: the solver seeks room for the framed course at the
// moving block's place, moving other courses out of the way.

#include <functional>
#include <memory>

#include "foundation/text/Textes.h"

namespace vt {

class IProgressionOptimiseur;
class TGrilleZoom;

VT_TEXTE(SupGrillPresenceRessProtegeeDansCours, "Présence d'une ressource protégée dans le cours.")
VT_TEXTE(SupGrillConfirmationPlacerEtAmenager,
         "Le placement du cours va déplacer d'autres cours pour lui faire de la place.")
VT_TEXTE(SupGrillConfirmationPlacerEtAmenager2, "Confirmez-vous le placement et l'aménagement ?")
VT_TEXTE(SupConstPlacerEtAmenager, "Placer et aménager")
VT_TEXTE(SupGrillPlacementEffectueAvecSucces, "Le placement a été effectué avec succès.")
VT_TEXTE(SupGrillPasSolutionCoursPasPlace, "Aucune solution n'a été trouvée :")
VT_TEXTE(SupGrillPasSolutionCoursPasPlace2, "le cours n'a pas été placé.")
// Told to a user who may not change the courses: the search writes them
// itself, past the course service that would refuse him.
VT_TEXTE(EcrGrillModificationCoursInterdite,
         "Vous n'avez pas le droit de modifier les cours : le cours ne peut pas être placé et aménagé.")

// The progress window of the search, shown while it runs, its interrupt
// button read by the search; unset: the search runs without one.
using TFabriqueFenetrePlacerEtAmenager = std::function<std::unique_ptr<IProgressionOptimiseur>()>;
TFabriqueFenetrePlacerEtAmenager& FabriqueFenetrePlacerEtAmenager();

// Runs place-and-arrange for the first course of the grid's moving block;
// true when the solver placed it. Refusals and the question come first.
bool PlacerEtAmenagerCours(TGrilleZoom& grille);

}  // namespace vt
