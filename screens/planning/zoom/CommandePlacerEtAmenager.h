#pragma once
// The main menu's "place and arrange": it works on the grid of the planning
// screen the planner has open, the most specific one winning when several
// are shown at once.

#include <cstdint>

#include "foundation/text/Textes.h"

namespace vt {

class TGrilleZoom;

VT_TEXTE(EcrAffGrilleZoomPlacerSansCours,
         "Aucun cours n'est choisi sur la grille : cliquez d'abord sur le cours à placer et aménager.")

// The grid of the highest shown screen, from lowest to highest: the first
// grid of the zoomed timetable, the day planning, the general planning, the
// resource planning, the weekly planning; null when none is shown.
TGrilleZoom* GrillePlacerEtAmenager();

// Hides the resource picker, then places and arranges the framed course of
// that grid; false when no grid is shown or nothing was placed. A grid on
// which no course is chosen gets a message saying so.
bool CommandePlacerEtAmenager();

}  // namespace vt
