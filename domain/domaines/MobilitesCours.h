#pragma once
// Which placement properties a course may take: its fractionability (a
// variable place) and its mobility (fixed weeks, mobile, cumulable). The
// course service checks its changes with these rules; they read the course
// and, for a father, its sons in the tables.

#include <cstdint>

#include "domain/acces/AccesCours.h"  // MobiliteCours
#include "foundation/text/TypesValeurs.h"

namespace vt {

// Bit n for TypeMobiliteCours n.
using TypeEnsembleMobilites = uint8_t;
inline constexpr TypeEnsembleMobilites BitMobilite(TypeMobiliteCours m) { return TypeEnsembleMobilites(1u << uint8_t(m)); }

// The course's FRACTIONNEMENT is not NonFractionnable.
bool CoursEstFractionnable(uint32_t cours);
// The mobilities the course may have; none for a course that does not exist.
TypeEnsembleMobilites MobilitesAutorisees(uint32_t cours);
// Whether the course may change to that fractionability and mobility.
bool ProprietesPlacementModifiables(uint32_t cours, bool fractionnable, TypeMobiliteCours mobilite);

}  // namespace vt
