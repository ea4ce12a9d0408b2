#pragma once
// What a computation below the screens asks of them around a run that moves
// courses: the course list's selection emptied before it (the rows it holds
// may change state or go), the occupation rates of the resources computed
// again after it, and the main window's current display refreshed. The
// screens install their handlers at start; until then each does nothing, so
// that a run without windows (tests, benchmarks, tools) touches no screen.
//
// And the program-wide mode of placements: interactive (a user moves a course
// on a grid) unless an automatic placement runs. The placement of a course
// skips its interactive step while the mode is off.
//
// All of it belongs to the interactive thread.

#include <functional>

namespace vt {

using TCrochetEcran = std::function<void()>;

// When the main window shows the course list, its selection is emptied.
void ViderSelectionListeCours();
// Each installer takes an empty function for "nothing" and answers the
// previous handler.
TCrochetEcran InstallerViderSelectionListeCours(TCrochetEcran crochet);

// The occupation rates of every resource computed again.
void CalculerTauxOccupationRessources();
TCrochetEcran InstallerCalculTauxOccupationRessources(TCrochetEcran crochet);

// The current display of the main window refreshed.
void ActualiserAffichageCourant();
TCrochetEcran InstallerActualisationAffichageCourant(TCrochetEcran crochet);

// On until an automatic placement turns it off for its run.
bool PlacementInteractif();
// Answers the previous mode.
bool DefinirPlacementInteractif(bool interactif);

}  // namespace vt
