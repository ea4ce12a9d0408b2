#pragma once
// The occupation of one room over the processing weeks, as the occupation
// values write it (domain/occupation/TauxOccupation.h): the figure the room
// choice list shows beside each room.

#include <cstdint>
#include <string>

namespace vt {

// Empty for a number that is not a room of the base.
std::string TexteOccupationSalle(uint32_t salle);

// The occupation of one resource of the kind a display counts (genreListe 3,
// 4 or 7) over the weeks of the settings given, as a rate, a time over the
// available time or the time alone; empty for a resource of another kind.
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
