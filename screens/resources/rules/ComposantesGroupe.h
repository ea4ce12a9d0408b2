#pragma once
// What stops a diploma, TD group or option from joining a student group
// beyond the group service's own checks (kinds, a component already there):
// its placed courses meeting the group's, or its unavailabilities where the
// group has a placed course; and the group's courses closed to the planner,
// which keep the components they had.

#include <cstdint>

namespace vt {

enum class TypeConflitComposante : uint8_t { Aucun, Cours, Indisponibilite };

// A placed course of the component (not one of the group's) meets a placed
// course of the group on a common week and place; or the component (its
// diploma for a TD or option) is unavailable on a place and week of one.
TypeConflitComposante ConflitAjoutComposante(uint32_t composante, uint32_t groupe);
// The group's courses (sons for a split course) closed to the connected user.
uint32_t NombreCoursProtegesDuGroupe(uint32_t groupe);

}  // namespace vt
