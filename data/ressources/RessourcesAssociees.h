#pragma once
// The resources that a course on one resource also occupies, and the walk
// that runs a routine for the current resource and the resources linked to it
// by genre. Below the course layer and the solver, which both use them.

#include <cstdint>
#include <functional>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// Options of the expansion: bit 0 with linked resources, bit 1 parts of
// classes, bit 2 room groups.
inline constexpr uint32_t AssocieesLiees = 1, AssocieesParties = 2, AssocieesGroupesSalles = 4;

// In walk order, duplicates allowed; empty for a resource that cannot be read.
void RessourcesAssociees(uint32_t ressource, uint32_t options, TCardinalDynArray& ressources);
void RessourcesAssocieesParDrapeaux(uint32_t ressource, bool avecLiees, bool avecParties,
                                    TCardinalDynArray& ressources);

// The routine sees the resource table positioned on the visited resource; a
// resource reached twice within one call is visited once. True at the first
// routine that answers true. Reentrant: a routine may start its own walk.
using TypeRoutineRessource = bool (*)(void* donnees);
bool AppliquerAuxRessourcesLiees(bool avecComposantes, bool parties, TypeRoutineRessource routine, void* donnees);
bool AppliquerAuxRessourcesLiees(bool avecComposantes, bool parties, const std::function<bool(void*)>& methode,
                                 void* donnees);
// Levels of the walk now open (0 between walks, whatever a routine raised).
uint32_t ProfondeurParcoursRessourcesLiees() noexcept;

}  // namespace vt
