#pragma once
// A course's sessions as the programme screens see them: the public of a
// teaching service in a week and the date that orders its sessions.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The public of a teaching service on a week: the course's diplomas, TD and
// options, groups replaced by their members, ascending.
TCardinalDynArray PublicEnSemaine(uint32_t cours, int32_t semaine);
// A session's date as the programme screens order a service's sessions:
// placed, as DateSeance; not placed, the week's first working day plus
// 0.999, so that it comes after that day's placed sessions. 0 for an absent
// course.
double DateEnSemaine(uint32_t cours, int32_t semaine);

}  // namespace vt
