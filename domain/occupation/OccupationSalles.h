#pragma once
// Room-occupation counters: how many rooms a course holds in a room group,
// how many rooms a group has, and the largest occupation of a resource over
// the places of the grid. The course relations come through a narrow port
// until the relation table exists; the room-group links are the resource
// table's.

#include <array>
#include <cstdint>
#include <functional>
#include <set>

#include "domain/occupation/Occupation.h"

namespace vt {

struct TypePortRelationsSalles {
  // The room relations of the current course: each room with its weeks.
  std::function<void(const std::function<void(uint32_t salle, const TypeDomaineHebdomadaire&)>&)>
      SallesDuCoursCourant;
  // The current resource's record number.
  std::function<uint32_t()> RessourceCourante;
};
void InstallerPortRelationsSalles(TypePortRelationsSalles port);
const TypePortRelationsSalles& PortRelationsSalles();

// Relations of the current course with the current resource, counted per
// week of the domain; the largest count.
uint32_t NombreMaxRelationsRessourceDuCours(const TypeDomaineHebdomadaire& domaine);
// Rooms of the current course that are the room or one of the room group's,
// counted per week (index 0 is week 1); answers through maximum and counts.
void OccupationGroupeDeSallesDuCours(uint32_t salle, const TypeDomaineHebdomadaire& domaine, uint32_t& maximum,
                                     std::array<uint32_t, 52>& comptes);
uint32_t NombreSallesDuCoursDansGroupe(uint32_t salle);
// Rooms of the group other than itself.
uint32_t NombreSallesDuGroupe(uint32_t groupe);
// The largest occupation count of the current resource over every place
// (the course sheet's computation), leaving out the places given.
uint32_t OccupationMaxRessource(const TypeDomaineHebdomadaire& domaine);
uint32_t OccupationMaxRessourceHorsPlaces(const TypeDomaineHebdomadaire& domaine, const std::set<uint32_t>& places);
// For the current room group: the largest of its other rooms, the most rooms
// of the group one of its courses holds, and its largest occupation.
uint32_t UtilisationMaxGroupeDeSallesCourant();

}  // namespace vt
