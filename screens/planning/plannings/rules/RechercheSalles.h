#pragma once
// The walk over the candidate rooms of a free-room search: which rooms are
// looked at (the selected ones, the extracted ones or all of them), which are
// left out (hidden, room groups outside the selection, rooms of the course,
// too small, on another site, outside the ticked rubrics), and each room's
// occupation over the weeks tested, handed to TPlacesLibres.

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/planning/plannings/rules/PlacesLibres.h"

namespace vt {

struct TCriteresSalles {
  // 0 the selected rooms, 1 the extracted rooms, 2 all rooms.
  uint8_t choix = 2;
  std::vector<uint32_t> selection;               // choice 0, in selection order
  std::function<bool(uint32_t salle)> Extraite;  // choice 1; unset: every room
  uint32_t capacite = 0;                         // 0: any
  uint32_t site = 0;                             // 0: any
  bool auMoinsUneSemaine = false;                // one pass per wanted week
  std::vector<uint32_t> rubriques;               // ticked sub-families
  bool toutesRubriques = true;
  std::vector<uint32_t> sallesDuCours;           // rooms the course already has
  // Whether the room may be ticked by the user (not closed to him).
  std::function<bool(uint32_t salle)> Eligible;
};

// The occupation codes of a resource over the weeks, one per place of the
// week: the number of placed courses (of its rooms too, for a room group)
// and its unavailability bits (the occupation hook's records, else the
// base's).
std::vector<uint32_t> OccupationSalle(uint32_t ressource, uint64_t semaines);

// Answers the number of rooms examined.
uint32_t ParcourirSallesCandidates(const TCriteresSalles& criteres, TPlacesLibres& places,
                                   const std::function<std::vector<uint32_t>(uint32_t, uint64_t)>& occupation =
                                       OccupationSalle);

// The rubric test: no ticked rubric lets every room pass.
bool SalleDansRubriques(const std::vector<uint32_t>& rubriquesSalle, const std::vector<uint32_t>& cochees,
                        bool toutes);

}  // namespace vt
