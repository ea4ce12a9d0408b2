#pragma once
// The place at which sessions added by a change of weeks will go: the
// target of a course block being moved on a shown grid. The timetable
// display's grids, when it is shown, are the only ones asked, and their
// block counts only once it left its start; otherwise the first planning
// shown with a moving block gives its target.

#include <cstdint>
#include <vector>

namespace vt {

struct TypeBlocMobileGrille {
  bool zoom = false;     // a grid of the timetable display
  bool visible = false;  // its moving block is shown
  uint32_t cible = 0, depart = 0;
};

// The grids in the screens' order; `aucune` when no block gives a place.
uint32_t PlaceFutureDesBlocs(const std::vector<TypeBlocMobileGrille>& grilles, uint32_t aucune);
// The same over the grids shown now.
uint32_t PlaceFutureDesGrilles(uint32_t aucune);

}  // namespace vt
