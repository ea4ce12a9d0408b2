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

// The routines that VT_SERVICE_PARTIE declares, for a service of interfaces
// whose elements answer I and whose part is a T made for the service:
//   VT_SERVICE_PARTIE_DEFINIE(TServiceVerifiables, TCustomVerifiable, IVerifiable)
// defines its part, its freeing before destruction, Ajouter and Retirer (only
// what answers I is taken) and the walk over the registered elements.
#define VT_SERVICE_PARTIE_DEFINIE(Service, T, I)                                        \
  void Service::AvantDestruction() {                                                    \
    ::vt::FreeAndNil(partie_);                                                          \
    ::vt::TServiceInterfaces::AvantDestruction();                                       \
  }                                                                                     \
  T& Service::Partie() {                                                                \
    if (!partie_) partie_ = ::vt::Nouveau<T>(false, static_cast<I*>(this));             \
    return *partie_;                                                                    \
  }                                                                                     \
  bool Service::Ajouter(::vt::IInterface* interface) {                                  \
    ::vt::IPtr<I> element;                                                              \
    return ::vt::Supports(interface, element) && TServiceInterfaces::Ajouter(element.get()); \
  }                                                                                     \
  bool Service::Retirer(::vt::IInterface* interface) {                                  \
    ::vt::IPtr<I> element;                                                              \
    return ::vt::Supports(interface, element) && TServiceInterfaces::Retirer(element.get()); \
  }                                                                                     \
  template <class Action>                                                               \
  void Service::PourChaque(Action action) {                                             \
    ::vt::TListeInterfaces* liste = Interfaces();                                       \
    for (int32_t i = 0; i < liste->Count(); ++i) action(static_cast<I*>(liste->Items(i))); \
  }
