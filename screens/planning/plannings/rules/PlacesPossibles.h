#pragma once
// The places at which an existing course may start over a set of weeks, as
// the placement search sees them (its possible places and, when asked, the
// diagnostics of every place).

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TValPlaces;
class TDiagnostics;

// Fills `valeurs` (sized to the week's places); false when the course
// cannot be read.
bool PlacesPossiblesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TValPlaces& valeurs,
                          TDiagnostics* diagnostics = nullptr);

}  // namespace vt
