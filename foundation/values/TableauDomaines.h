#pragma once
// Week domains as typed values: the parameter class of the domain type and
// the array of domains, with the runs of weeks that screens and services
// split domains into.

#include "foundation/calendar/Domaine.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/Tableaux.h"

namespace vt {

using TParametreDomaine = _PARAM_Classe<TMethodesDomaine, "TParametreDomaine">;
using TArrayOfDomaine = _ARRAY_Classe<TMethodesDomaine, TParametreDomaine, "TArrayOfDomaine">;

// Generated once, in Tableaux.cpp.
extern template class _PARAM_Classe<TMethodesDomaine, "TParametreDomaine">;
VT_CLASSE_EXTERNE(_PARAM_Classe<TMethodesDomaine, "TParametreDomaine">)
VT_TABLEAU_GENERE_AILLEURS(_ARRAY_Classe<TMethodesDomaine, TParametreDomaine, "TArrayOfDomaine">)
VT_CLASSE_EXTERNE(_ARRAY_Classe<TMethodesDomaine, TParametreDomaine, "TArrayOfDomaine">)

}  // namespace vt
