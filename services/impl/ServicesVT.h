#pragma once
// What the product's services share: the parameter sets of the current base,
// and the right that every change of a parameter set asks for.
//
// A parameter change belongs to the establishment: it is refused to a user
// whose group cannot change the base (consultation groups, nobody logged
// in), unless the base works internally. The administration and modification
// groups, and the supervisor, may change the parameters.

#include "database/services/ServicesBaseTransactionnel.h"

namespace vt {

class TParametresTemps;

class TServicesVT : public TServicesBaseTransactionnel {
  VT_CLASSE(TServicesVT, TServicesBaseTransactionnel)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

  // Of the current base; nil when it has none.
  static TParametresTemps* ParametresTemps();

  // Whether the current user may change the base's parameters.
  static bool DroitModificationParametres();
  // Raises TResultatBaseDroitsInsuffisants when not.
  static void VerifierDroitModificationParametres();
};

// Opens a service class of the product: its class reference, the contract
// it answers, the inherited constructors and the registration of its
// methods, every wrapper's first lines written once. What follows stays
// public.
//
//   class TServiceLieu : public TServicesVT, public IServiceLieu {
//     VT_SERVICE_VT(TServiceLieu, IServiceLieu)
//     IPtr<IResultat> Supprimer(uint32_t ANumeroLieu) override;
//   };
#define VT_SERVICE_VT(Classe, Contrat) \
  VT_CLASSE(Classe, TServicesVT)       \
  VT_INTERFACES(Contrat)               \
 public:                               \
  using TServicesVT::TServicesVT;      \
  void RecenserServices() override;

}  // namespace vt
