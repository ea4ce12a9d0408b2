#pragma once
// The open base's hour labels as the day grids read them, for the grids
// made outside a timetable (the settings pages, the availability panels).

#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {

// Empty labels, none shown, when no base is open.
TLibellesHoraires LibellesHorairesBase();

}  // namespace vt
