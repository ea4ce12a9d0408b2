#pragma once
// The presence of teachers and classes: for each, the weeks in which it has
// placed courses and its minutes of courses in each week, rebuilt from the
// placed courses. The presence lists draw the weeks and write the minutes.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/ressources/TableRessources.h"

namespace vt {

// The minutes of a length in places; none when the grid has no place per
// hour. Summed in 64 bits.
std::optional<int64_t> MinutesDePlaces(uint64_t places, uint32_t placesParHeure);

// "1h30" for 90 minutes.
std::string TexteMinutesPresence(int64_t minutes);

struct TPresenceRessource {
  uint64_t semaines = 0;                 // bit n for week n
  std::array<int64_t, 53> minutes{};     // by week number
};

class TPresences {
 public:
  // Walks every placed course that is not a father; each resource of the
  // course's kind shown (teachers, or classes with their TD groups and
  // options) gets the course's weeks within its link's weeks.
  void Reconstruire(TypeGenreRessource genreAffiche);
  void Vider() { presences_.clear(); }
  const TPresenceRessource* Presence(uint32_t ressource) const;
  int64_t Minutes(uint32_t ressource, int semaine) const;
  // "1h30" for 90 minutes; "0h00" without presence.
  std::string TexteDuree(uint32_t ressource, int semaine) const;

 private:
  std::map<uint32_t, TPresenceRessource> presences_;
};

}  // namespace vt
