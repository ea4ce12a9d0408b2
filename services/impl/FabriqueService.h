#pragma once
// The factory a service class registers under its class name: the service
// is made on the proxy list and the base it is given, and the list keeps it.
//
//   void EnregistrerServiceLieu() { EnregistrerFabrique<TServiceLieu>("TServiceLieu"); }

#include <string_view>

#include "base/product/RegistresProduit.h"
#include "foundation/object/Classe.h"

namespace vt {

template <class S>
void EnregistrerFabrique(std::string_view classe) {
  EnregistrerFabriqueService(classe, [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
    Nouveau<S>(proxies, base);
  });
}

// A service that also answers for another one registers, with its factory,
// the routine that installs those answers, run once there:
//   EnregistrerFabrique<TServiceTD>("TServiceTD", CompleterPortsRessourceTD);
template <class S>
void EnregistrerFabrique(std::string_view classe, void (*completer)()) {
  EnregistrerFabrique<S>(classe);
  completer();
}

}  // namespace vt

// The registration routine of a unit whose one service is T<Nom>, named
// after its class:
//   VT_ENREGISTRER_SERVICE(ServiceLieu)  // void EnregistrerServiceLieu(), TServiceLieu's factory
#define VT_ENREGISTRER_SERVICE(Nom) \
  void Enregistrer##Nom() { ::vt::EnregistrerFabrique<T##Nom>("T" #Nom); }
