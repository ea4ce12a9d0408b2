#pragma once
// Small value types shared by the article tables.

#include <cstdint>

namespace vt {

// The life stage of a base, table, index, article or article list.
enum TypeEtatInstance : uint8_t { EI_Valide, EI_EnChargement, EI_Detruite };

}  // namespace vt
