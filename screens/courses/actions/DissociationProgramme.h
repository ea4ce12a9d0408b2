#pragma once
// A teaching service's programme taken off from the service's side: the
// programme screens' "none" choice for a course's service.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The teacher's programme holding the service of the subject, public and
// teachers loses it; true when there was none or it went. A refusal is shown.
bool DissocierServiceDuProgramme(uint32_t enseignant, uint32_t matiere, const TCardinalDynArray& publics,
                                 const TCardinalDynArray& professeurs);

}  // namespace vt
