#pragma once
// The weeks in which a resource can take part in a course: not already in
// the course through another link, not unavailable at the course's places,
// not taken by another course at the same time and, for a group of rooms,
// not already full. The course editing offers and counts free resources and
// weeks with it; a father course is answered from its sons.

#include <cstdint>
#include <set>

namespace vt {

struct TypeDemandeSemainesLibres {
  uint32_t Ressource = 0;
  uint32_t Cours = 0;
  // Not 0: the resource's unavailabilities count.
  uint32_t Mode = 1;
  uint64_t Semaines = 0;
  // 0: the resource asked whole; n: n rooms of a room group asked.
  uint32_t Occurrences = 0;
  // Course relations that do not count (the one being replaced).
  std::set<uint32_t> RelationsExclues;
};

uint64_t SemainesLibresRessourceCours(const TypeDemandeSemainesLibres& demande);
// Whether the resource, its unavailabilities counted, is free to join the
// course in every week given (none given: free).
bool RessourceLibrePourCours(uint32_t ressource, uint32_t cours, uint64_t semaines);

// The weeks the resource and its related resources already hold in the
// course through relations not excluded; a room group adds nothing.
uint64_t SemainesRessourceDansCours(uint32_t ressource, uint32_t cours, const std::set<uint32_t>& exclues);

// Whether the resource may leave the course over the weeks: never the last
// resource taking part in them; a grouping only when the course keeps
// another resource than its components, or a component beyond the weeks.
bool RessourceRetirableDuCours(uint32_t ressource, uint32_t cours, uint64_t semaines);

}  // namespace vt
