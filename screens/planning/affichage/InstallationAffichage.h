#pragma once

#include <cstdint>
#include <vector>

#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

// The display order of course blocks in the per-user parameters and the
// settings its frames write.
void InstallerAffichagePlanning();
// The lines a course block writes on a timetable of that kind (0 teachers,
// 1 groups, 2 diplomas, 5 rooms), in the user's order: what the grids ask.
std::vector<TChoixAffichageBloc> ChoixAffichageDesBlocs(int32_t genre);

}  // namespace vt
