#pragma once
// The occupation of one room as the rooms' occupation display writes its
// total, over the processing weeks: the figure the room choice list shows
// beside each room.

#include <cstdint>
#include <string>

namespace vt {

// Empty for a number that is not a room of the base.
std::string TexteOccupationSalle(uint32_t salle);

}  // namespace vt
