#pragma once
// The resources whose courses fill each printed grid, from the resources
// chosen in a print screen and the course filter "FiltreCours" of the grid
// options (bit 0 a diploma itself, 1 its TD, 2 its options, 3 the diplomas
// of a TD, 4 its components, 5 the diplomas of an option, 6 its components,
// 7 the components of a group, 8 one grid per parent resource).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/TableauIndices.h"

namespace vt {

inline constexpr uint16_t kFiltreUneGrilleParParent = 0x100;

// One grid to print: the display position (index 7 of the resource
// relations) it comes from, the resource it is printed for, and the
// resources whose courses fill it (none: an empty grid).
struct TypeRessourcesParGrilleElt {
  uint32_t Position = 0;
  uint32_t Numero = 0;
  std::unique_ptr<TTableauIndices> Ressources;
};
using TypeRessourcesParGrille = std::vector<TypeRessourcesParGrilleElt>;

// The filter from the boxes of its bits 0 to 8; 257 (bits 0 and 8) when
// the grouping applies to a selection of diplomas.
uint16_t FiltreCoursDesCases(const std::array<bool, 9>& cases, bool regroupementSurSelection);

// Appends what the filter takes of resource `ressource` (the current
// resource of the original), first occurrences kept. The groups met inside
// groups are expanded once each, so that a cycle of groups ends.
void AjouterRessourcesDuFiltre(uint32_t ressource, TTableauIndices& liste, uint16_t drapeaux);
// Positions that cannot be read are skipped. Diplomas without a mandatory
// link take their TD and options when asked.
void RessourcesParGrille(const TTableauIndices& positions, uint16_t drapeaux, bool diplomesAvecParties,
                         TypeRessourcesParGrille& grilles);
// The resources of the current student (its classes, TD groups and options,
// then the groups holding them) that have a course in the weeks, each once,
// in order of first finding; owned by the caller.
std::unique_ptr<TTableauIndices> RessourcesAvecCoursDeLEtudiantCourant(const TypeDomaineHebdomadaire& semaines);

}  // namespace vt
