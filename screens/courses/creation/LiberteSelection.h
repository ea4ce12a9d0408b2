#pragma once
// What the course sheets tell the selection dialog about one resource: on
// the course card, the courses of the sheet it can join wholly or in part
// over the processing weeks; on the creation and extraction sheets, whether
// the row being replaced (none when adding) refuses it.

#include "screens/selection/rules/LignesDeLaFiche.h"

namespace vt {

TLiberteSurFiche LiberteRessourceSurFiche(TypeGenreRessource genre, uint32_t ressource);
bool RubriqueCouranteRefuse(TypeGenreRessource genre, uint32_t ressource);
// Both routines given to the selection dialog, with the sheet's context.
void InstallerLiberteSelection();

}  // namespace vt
