#pragma once
// The occupation of one room as the rooms' occupation display writes its
// total, over the processing weeks: the figure the room choice list shows
// beside each room.

#include <cstdint>
#include <string>

namespace vt {

// Empty for a number that is not a room of the base.
std::string TexteOccupationSalle(uint32_t salle);

// The total of one resource of an occupation display (genreListe 3, 4 or 7)
// over the weeks of the settings given; empty when the display does not
// count it.
struct TypeReglagesOccupation;
std::string TexteOccupationRessource(uint32_t ressource, uint8_t genreListe, const TypeReglagesOccupation& reglages);

// The same total with its minutes beside the text, for a caller that
// weighs it against a maximum; empty and 0 where the text is empty.
struct TypeOccupationRessource {
  std::string Texte;
  int64_t Minutes = 0;
};
TypeOccupationRessource OccupationRessource(uint32_t ressource, uint8_t genreListe,
                                            const TypeReglagesOccupation& reglages);

}  // namespace vt
