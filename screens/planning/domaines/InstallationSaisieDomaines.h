#pragma once
// Fills the week-domain entry's port with the program's tables, services,
// boxes and dialog. What belongs to the course screens above (the end-of-
// action report and the sheet's courses, each family once) is handed in.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

using TConclusionCours = void (*)(const TCardinalDynArray& cours, uint32_t faits, uint32_t demandes,
                                  bool actualiserCours, bool actualiserCourant, bool enSuppression);
using TCoursDeLaFiche = void (*)(TCardinalDynArray& resultat);

void InstallerSaisieDomaines(TConclusionCours conclure, TCoursDeLaFiche coursFiche);

}  // namespace vt
