#pragma once
// The occupation computation over the open base: the resources of a kind
// (a diploma followed by its TD groups and options), every course with its
// resource relations, the minutes of a course in a week (placed: its places
// less the uncounted ones and holidays unless they count; unplaced, when
// they count: its minutes spread over its potential weeks), the rooms of a
// group in use at once, and the places of a week that do not count (among
// them the lunch break of the half-board settings, for the kinds it concerns).

#include <functional>

#include "screens/planning/occupation/CalculTauxOccupation.h"

namespace vt {

struct TypeCoursXi;

// Every place of a placed course is among the user's uncounted places.
bool PlacesDuCoursToutesNonComptees(const TypeCoursXi& c);

// The places of one working day that lunch takes from a resource: the lunch
// duration, which must stay free within the window [debut, fin) of the day,
// at most the window's places that still count. Nothing when the window is
// empty or outside the day.
int64_t PlacesDejeunerDuJour(uint32_t debut, uint32_t fin, uint32_t duree, uint32_t placesParJour,
                             const std::function<bool(uint32_t placeDuJour)>& dejaNonComptee);

TypePortTauxOccupation PortTauxOccupationDeLaBase(const TypeReglagesOccupation& reglages);

}  // namespace vt
