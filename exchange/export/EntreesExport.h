#pragma once
// The records an export walks, as the main window's lists hold them: the
// shown and extracted entries of a kind in the list's order (the walks stop
// at the first entry left out of the extraction), groups followed by their
// members, classes by their tutorial groups and options.

#include <cstdint>
#include <vector>

#include "exchange/export/rules/LignesExport.h"

namespace vt {

// The kind's records (numbers of the catalogue's kinds, DIE_...); the
// teaching services give one entry per row of the display, `lignesServices`.
std::vector<TEntreeListeExport> EntreesExport(int32_t donnee, int32_t lignesServices = 0);

}  // namespace vt
