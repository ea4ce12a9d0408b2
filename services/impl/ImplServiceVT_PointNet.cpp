/*
 * Provides a service whose single call does nothing and returns a null result, and lists no table
 * for its proxy.
 */
#include "services/impl/ImplServiceVT_PointNet.h"

#include "base/product/RegistresProduit.h"
#include "services/impl/DictionnaireFlux.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

void TServicePointNet::RecenserServices() {
  RecenserService(IServicePointNet::IID, ProxyAvecTables<IServicePointNet>({}));
}

IPtr<IResultat> TServicePointNet::TraiterSaisiesNet(const std::string&, TDictionnaireFlux*) { return nullptr; }

VT_ENREGISTRER_SERVICE(ServicePointNet)

}  // namespace vt
