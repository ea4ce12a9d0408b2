#pragma once
// Copies of cursus and modules: each copy takes a copy name made from its
// source's label ("Licence - copie", then "Licence - copie  (2)" ...), the
// source's code, each of its subject contributions and, for a cursus, each
// of its modules. The copies are extracted. Each service call stands alone:
// a refused contribution or module link is skipped and the copy goes on.

#include <cstdint>
#include <vector>

#include "ui/lists/columns/IndexElements.h"

namespace vt {

// How many names a copy tries before its source is given up.
inline constexpr int32_t NombreNomsCopieElement = 100;
inline constexpr int32_t LongueurNomCopieElement = 50;

// The copies made, in increasing source number order; a source whose every
// proposed name is refused is skipped (nothing is copied onto another).
std::vector<uint32_t> DupliquerElements(TypeListeElements liste, std::vector<uint32_t> sources);

}  // namespace vt
