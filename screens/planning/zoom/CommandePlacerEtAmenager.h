#pragma once
// The main menu's "place and arrange": it works on the grid of the planning
// screen the planner has open, the most specific one winning when several
// are shown at once.

#include <cstdint>

namespace vt {

class TGrilleZoom;

// The grid of the highest shown screen, from lowest to highest: the first
// grid of the zoomed timetable, the day planning, the general planning, the
// resource planning, the weekly planning; null when none is shown.
TGrilleZoom* GrillePlacerEtAmenager();

// Hides the resource picker, then places and arranges the framed course of
// that grid; false when no grid is shown or nothing was placed.
bool CommandePlacerEtAmenager();

}  // namespace vt
