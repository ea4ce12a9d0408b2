// The automatic proxy of the teacher contract, made here once (see ProxiesTables.h).

#include "services/contrats/ServiceVT_Professeur.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

VT_FAIRE_PROXY(IServiceProfesseur)

}  // namespace vt
