#pragma once
// What the placement of one course asks of the solver: the courses standing
// in the way of a course at a place, and the weeks a mobile family's sons
// may still take once one of them moved. Given to the placement's port at
// start, after the domain filled the rest of it.

#include <cstdint>

#include "domain/placement/Placement.h"

namespace vt {

// The courses the course would overlap if it started at the place, each with
// the weeks among `semaines` in which it does; a course of the grid's
// occupation is left out when none of its weeks is asked.
TypeCoursGenants CoursGenantsALaPlace(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines);

// Each son of the mobile family of the course (its father's when it is a
// son) may take its own placed weeks plus the father's potential weeks that
// no son holds; a son whose potential weeks change is rewritten.
void ActualiserPotentielsFils(uint32_t cours);

// Completes the placement's port with the two above, and makes the
// processing after a base read drop what the evaluations kept.
void InstallerPortPlacementSolveur();

}  // namespace vt
