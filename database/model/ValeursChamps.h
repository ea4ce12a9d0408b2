#pragma once
// The value arrays of the typed columns that the foundation's containers do
// not define: booleans, 64-bit integers, reals, durations and wide strings.

#include "foundation/values/MethodesDuree.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/Tableaux.h"

namespace vt {

using TArrayOfBooleen = _ARRAY_Classe<TMethodesBooleen, TParametreBooleen, "TArrayOfBooleen">;
using TArrayOfInt64 = _ARRAY_Classe<TMethodesInt64, TParametreInt64, "TArrayOfInt64">;
using TArrayOfSingle = _ARRAY_Classe<TMethodesSingle, TParametreSingle, "TArrayOfSingle">;
using TArrayOfReal = _ARRAY_Classe<TMethodesReal, TParametreReal, "TArrayOfReal">;
using TArrayOfDuree = _ARRAY_Classe<TMethodesDuree, TParametreDuree, "TArrayOfDuree">;
using TArrayOfWideString = _ARRAY_Classe<TMethodesWideString, TParametreWideString, "TArrayOfWideString">;

}  // namespace vt
