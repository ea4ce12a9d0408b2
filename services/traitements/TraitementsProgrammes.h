#pragma once
// The programme service's calls the programme screens make beside those of
// the curriculum wrappers: the folding kept in the base and the service
// taken off.

#include <cstdint>

namespace vt {

// The programme shown expanded or collapsed in the programme lists.
bool ModifierDeploiement(uint32_t programme, bool estDeploye);
// The programme loses its teaching service (for every course of it).
bool EnleverLeServiceAssocie(uint32_t programme);

}  // namespace vt
