#pragma once
// What stops a diploma, TD group or option from joining a student group
// beyond the group service's own checks (kinds, a component already there):
// its placed courses meeting the group's, or its unavailabilities where the
// group has a placed course; and the group's courses closed to the planner,
// which keep the components they had.

#include <cstdint>

#include "domain/verification/GroupesDuCours.h"

namespace vt {

// The group's courses (sons for a split course) closed to the connected user.
uint32_t NombreCoursProtegesDuGroupe(uint32_t groupe);

}  // namespace vt
