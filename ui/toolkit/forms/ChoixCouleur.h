#pragma once
// The colour chooser of the screens, the toolkit's own dialog rather than the
// desktop's: opens on `couleur` ($BBGGRR); true with
// the chosen colour in it, false (unchanged) when left.

#include <cstdint>

namespace vt {

bool ChoisirCouleur(uint32_t& couleur);

}  // namespace vt
