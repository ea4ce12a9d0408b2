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

// Setters that store one field of an article each, through the service's
// own changing routine (which reads the article, asks its right and writes
// it back). The class's header names each once in a list (method, value
// type, field, then what the list is given), which the class declares and
// its unit defines:
//
//   #define VT_CHAMPS_PAYS(X, ...) X(ModifierNom, const std::string&, Nom, __VA_ARGS__) X(ModifierCode, const std::string&, Code, __VA_ARGS__)
//   class TServicePays ... { VT_CHAMPS_PAYS(VT_DECLARER_CHAMP) };
//   // in the unit, where Modifier(numero, changement) changes a country:
//   VT_CHAMPS_PAYS(VT_DEFINIR_CHAMP, TServicePays, Modifier, TypePaysXi)
//
// A text field is cut to its width (Definir), any other is assigned. The
// field is named in place, never bound to a reference: records are packed.

#define VT_DECLARER_CHAMP(Methode, Type, Champ, ...) \
  ::vt::IPtr<::vt::IResultat> Methode(uint32_t ANumero, Type AValeur) override;
#define VT_DEFINIR_CHAMP(Methode, Type, Champ, Classe, Changer, TypeXi)                      \
  IPtr<IResultat> Classe::Methode(uint32_t ANumero, Type AValeur) {                          \
    return Changer(ANumero, [&](auto& article) {                                              \
      if constexpr (requires { article.Champ.Definir(AValeur); }) article.Champ.Definir(AValeur); \
      else article.Champ = AValeur;                                                           \
    });                                                                                       \
  }

// The same for the settings of a parameter set that a setter stores alone
// (ChangerParametreDe): method, value type, the set's reading and its
// change, each named once in the class's header. `Changer(lire, modifier,
// valeur)` finds the set:
//
//   #define VT_REGLAGES_ENTETE(X, ...) X(ModifierProportions, bool, Proportions, ModifierProportions, __VA_ARGS__)
//   class TServiceParametresEtablissementEntete ... { VT_REGLAGES_ENTETE(VT_DECLARER_REGLAGE) };
//   VT_REGLAGES_ENTETE(VT_DEFINIR_REGLAGE, TServiceParametresEtablissementEntete, ChangerEntete,
//                      TParametresEtablissementEntete)
#define VT_DECLARER_REGLAGE(Methode, Type, ...) void Methode(Type AValeur) override;
#define VT_DEFINIR_REGLAGE(Methode, Type, Lecture, Modification, Classe, Changer, TypeJeu) \
  void Classe::Methode(Type AValeur) { Changer(&TypeJeu::Lecture, &TypeJeu::Modification, AValeur); }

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
