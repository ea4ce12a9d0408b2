// The automatic proxy of the student contract, made here once (see ProxiesTables.h).

#include "services/contrats/ServiceVT_Eleve.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

VT_FAIRE_PROXY(IServiceEleve)

}  // namespace vt
