#pragma once
// The zoomed timetable's "which unplaced course can come to this place": the
// resource's unplaced courses that could go at the place, offered in the
// course picker.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrCoursAucunNonPlaceALaPlace, "Aucun cours non placé ne peut venir à cette place.")

// The failed or to-place courses of the resource, never fathers, that fit in
// the place's day and whose place values call the place possible over the
// processing weeks; in the order given.
std::vector<uint32_t> CoursNonPlacesPossiblesALaPlace(uint32_t ressource, uint32_t place);
// Offers them (a son with its father); none: a message says so.
void ListerCoursNonPlacesALaPlace(uint32_t ressource, uint32_t place);
// Fills the grids' ports: the zoomed timetable's unplaced courses at a
// place (the above), a grid's unplaced courses of its resource, and the
// state of the course menu's entries that a block menu repeats.
void InstallerCoursNonPlacesDesGrilles();

}  // namespace vt
