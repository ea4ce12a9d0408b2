#pragma once
// The display marks of the resource lists' entries: every resource has its
// own entry (its composition link to itself) and a resource that contains
// others one component entry per contained resource; each entry's in-memory
// mark says the list shows it (the working set the planner extracted). The
// marks are the user's working data: written in place, never through the
// services, saved with the user's parameters.

#include <cstdint>
#include <vector>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "database/services/TypesNoyau.h"

namespace vt {

// The mark of the resource's own entry; false without one.
bool RessourceMarquee(uint32_t ressource);
// One entry (a composition link) alone, written only when its mark changes.
void MarquerLien(uint32_t lien, bool marque);
// The resource's own entry alone.
void MarquerEntreeRessource(uint32_t ressource, bool marque);
// The mark of a resource as the lists set it: a mark being set goes to the
// reference resource (a TD's or option's class, a room's group) first; then
// its own entry and each of its component entries, a room's own entry too
// when it is a component of a room group.
void CocherRessource(uint32_t ressource, bool marque);
// The component entries of every resource of that kind whose own entry is
// marked: shown under it when the list's components are deployed, hidden
// otherwise.
void AppliquerDeploiementRessources(TypeGenreRessource genre, bool deploye);
// Each resource shown in the kind's list (classes with their TD and options)
// marked when it is in the array, unmarked otherwise.
void CocherRessourcesDuTableau(TypeGenreRessource genre, const std::vector<uint32_t>& ressources);
// The resources' table of the user's extraction states: each resource's own
// mark; once read, every resource that contains others passes its mark on
// to its component entries (and to the components' own entries when it has
// a marked component entry before).
TypeTableExtraction TableExtractionRessources();

}  // namespace vt
