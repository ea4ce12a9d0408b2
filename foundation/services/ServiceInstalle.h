#pragma once
// A service singleton made over its per-thread storage and handed to the
// application's services, then taken back and freed: the steps a holder's
// Initialiser and Finaliser take.
//
//   void TSingletonTachesPlanifiees::Initialiser() {
//     InstallerService(serviceTaches, "TSingletonTachesPlanifiees", Nouveau<TStockageObjetsParThread>(false), 0, 1, true);
//     EnregistrerFinalisation(ReferenceClasse());
//   }
//   void TSingletonTachesPlanifiees::Finaliser() { RetirerService(serviceTaches); }

#include <cstdint>

#include "foundation/services/ServiceQuarlo.h"

namespace vt {

template <class Service, class Stockage>
void InstallerService(Service*& service, const char* nom, Stockage* stockage, int32_t genre, int32_t priorite,
                      bool activer) {
  service = Nouveau<Service>(nom, stockage);
  stockage->Proprietaire = service;
  TServicesApplication::Enregistrer(service->InterfaceService(), genre, priorite, activer);
}

template <class Service>
void RetirerService(Service*& service) {
  if (!service) return;
  TServicesApplication::Retirer(service->InterfaceService());
  FreeAndNil(service);
}

}  // namespace vt
