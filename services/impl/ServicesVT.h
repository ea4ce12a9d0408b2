#pragma once
// What the product's services share: the parameter sets of the current base,
// and the right that every change of a parameter set asks for.
//
// A parameter change belongs to the establishment: it is refused to a user
// whose group cannot change the base (consultation groups, nobody logged
// in), unless the base works internally. The administration and modification
// groups, and the supervisor, may change the parameters.

#include <functional>
#include <type_traits>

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

  // The parameter sets' rule: a value given again changes nothing and asks
  // for no right; a change asks for the right, then `modifier(valeur)` sets it.
  template <class T, class F>
  static void ChangerParametre(const T& actuel, const T& valeur, F&& modifier) {
    if (actuel == valeur) return;
    VerifierDroitModificationParametres();
    modifier(valeur);
  }
  // The same for the value of a set that `lire` reads and `modifier` sets,
  // each a member or a member function of the set.
  //
  //   ChangerParametreDe(dp, &TParametresDemiPension::Debut, &TParametresDemiPension::ModifierDebut, ADebut);
  template <class Jeu, class L, class M, class V>
  static void ChangerParametreDe(Jeu& jeu, L lire, M modifier, const V& valeur) {
    using T = std::decay_t<std::invoke_result_t<L, Jeu&>>;
    ChangerParametre<T>(std::invoke(lire, jeu), T(valeur), [&](const T& v) { std::invoke(modifier, jeu, v); });
  }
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
