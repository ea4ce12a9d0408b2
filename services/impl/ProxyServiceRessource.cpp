// The automatic proxy of the resource contract (extended by the contracts of teachers, rooms, groups, classes, options and TD), made here once (see ProxiesTables.h).

#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

VT_FAIRE_PROXY(IServiceRessource)

}  // namespace vt
