#include "services/impl/ImplServiceVT_PointNet.h"

#include "base/product/RegistresProduit.h"

namespace vt {

void TServicePointNet::RecenserServices() {
  RecenserService(IServicePointNet::IID, Nouveau<TProxyAutoServiceInvocable>());
}

IPtr<IResultat> TServicePointNet::TraiterSaisiesNet(const std::string&, TDictionnaireFlux*) { return nullptr; }

void EnregistrerServicePointNet() {
  EnregistrerFabriqueService("TServicePointNet", [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
    Nouveau<TServicePointNet>(proxies, base);
  });
}

}  // namespace vt
