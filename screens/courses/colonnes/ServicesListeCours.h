#pragma once
// The course-service calls of the course list and its commands that the
// domain's wrappers do not offer yet.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

// The pause rule of the courses; false when the service refused or is
// absent (the callers ignore a refusal and show the courses as they stand).
bool ModifierRespecterPausesTableauParService(const TCardinalDynArray& cours, bool respecter,
                                              TypeOptionOperationTableau option);

}  // namespace vt
