#pragma once
// The growable arrays through which lists, sets and mappings hand their
// content to callers (article numbers travel between screens, services and the
// solver this way).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/object/Classe.h"

namespace vt {

using TCardinalDynArray = std::vector<uint32_t>;
using TIntegerDynArray = std::vector<int32_t>;
using TInt64DynArray = std::vector<int64_t>;
using TBooleanDynArray = std::vector<bool>;
using TStringDynArray = std::vector<std::string>;
using TObjectDynArray = std::vector<TObject*>;
using TClassDynArray = std::vector<TClass>;

}  // namespace vt
