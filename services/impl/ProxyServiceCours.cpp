// The automatic proxy of the course contract, made here once (see ProxiesTables.h).

#include "services/contrats/ServiceVT_Cours.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

VT_FAIRE_PROXY(IServiceCours)

}  // namespace vt
