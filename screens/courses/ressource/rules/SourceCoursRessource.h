#pragma once
// The courses of a resource read from the open base, as the rows of the
// courses-of-a-resource display take them.

#include "screens/courses/ressource/rules/LignesCoursRessource.h"

namespace vt {

// Each course once, fathers left out; the weeks of its links to the
// resource, the other resources and the rooms, the duration in seconds by
// the grid's places per hour (none without places per hour) and the
// weighting's coefficient. The course and relation cursors are kept.
TEntreeCoursRessource LireCoursRessource(uint32_t ressource);

}  // namespace vt
