#pragma once
// The course extraction of a room-group deployment: while the planner
// chooses the rooms of a group, the extraction shows the group's placed
// courses, and the extraction he had before is kept in each course's
// working flags to be given back when the deployment ends, or before any
// other course extraction starts.

#include <cstdint>

namespace vt {

// Keeps the current extraction, then extracts the courses that the user may
// see, placed, linked to the group in weeks that are both theirs and
// processing weeks. False when no course was found for the group.
bool ExtraireCoursDuGroupeDeSalles(uint32_t groupe);
// Gives every course its kept extraction mark back, when one is kept.
void RestaurerExtractionSauvegardee();
bool ExtractionDeploiementSauvegardee();

}  // namespace vt
