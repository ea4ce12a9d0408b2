#pragma once
// Fills the week-domain entry's port with the program's tables, services,
// boxes and dialog. What belongs to the course screens above (the end-of-
// action report, the sheet's courses, each family once, and the course
// displays taken again on new working weeks) is handed in.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

using TConclusionCours = void (*)(const TCardinalDynArray& cours, uint32_t faits, uint32_t demandes,
                                  bool actualiserCours, bool actualiserCourant, bool enSuppression);
using TCoursDeLaFiche = void (*)(TCardinalDynArray& resultat);
using TApresSemainesTravail = void (*)();

void InstallerSaisieDomaines(TConclusionCours conclure, TCoursDeLaFiche coursFiche,
                             TApresSemainesTravail apresSemainesTravail = nullptr);

}  // namespace vt
