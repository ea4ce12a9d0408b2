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

// The same, for the course as it would be over the wanted weeks: its
// resources follow it into the wanted weeks it may not take yet, so that a
// resource busy or unavailable there, or a holiday of those weeks, closes
// the place as it will once the course holds them. The course and its
// relations carry those weeks for the length of the computation only, and
// get their records back afterwards: a search changes nothing in the base.
// No wanted week: the course's potential weeks.
bool PlacesPossiblesCoursSurSemaines(uint32_t cours, uint64_t voulues, TValPlaces& valeurs,
                                     TDiagnostics* diagnostics = nullptr);

}  // namespace vt
