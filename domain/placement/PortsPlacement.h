#pragma once
// The answers the placement of one course, the place diagnostics, the week
// summaries of the course sheet, the check of a change of weeks and the
// occupation of a resource for the grids take from the course, relation and
// resource tables of the open base, given to their
// ports at start. The solver's own entries (evaluation, search, obstructing
// courses, adjustment of a mobile family) and the screens' (extraction marks)
// stay empty until those layers fill them.

#include "data/fiche/SyntheseSemaines.h"

namespace vt {

// The current course with what its family tells about it; false when none.
bool CoursPourSyntheseCourant(TypeCoursPourSynthese& cours);

void InstallerPortsPlacement();

}  // namespace vt
