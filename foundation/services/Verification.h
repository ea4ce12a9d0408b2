#pragma once
// Consistency checks: structures that can check themselves implement
// IVerifiable and are run with options that say the scope (the whole base or
// a part) and how (correct, stop at the first error, trace, show messages).
// Nodes form trees: a node passes the options it shares with the request to
// its children and chains their failures under one error. The verification
// service runs every registered structure at idle time once activated.
//
// Inconsistencies are results, never exceptions.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/object/Ensemble.h"
#include "foundation/services/ChainageErreurs.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/ServiceQuarlo.h"
#include "foundation/services/Trace.h"

namespace vt {

enum TypePorteeVerification : uint8_t { OV_Globale, OV_Partielle };
enum TypeOptionVerification : uint8_t {
  OV_AvecCorrection,
  OV_ArretSurErreur,
  OV_AvecTrace,
  OV_AvecMessage,
  OV_Supplementaire,  // passed on; its meaning belongs to the structures checked
};
using TypeOptionsVerification = TEnsemble<TypeOptionVerification, 5>;

// The options of one check; a temporary object.
class TOptionsVerification : public TObjetTemporaire {
  VT_CLASSE(TOptionsVerification, TObjetTemporaire)
 public:
  TOptionsVerification(TypePorteeVerification portee, bool collecte, TypeOptionsVerification options)
      : TObjetTemporaire(collecte, false, nullptr), Portee(portee), Options(options) {}

  TypePorteeVerification Portee;
  TypeOptionsVerification Options;
  // Set by a check to stop the whole run.
  bool Arret = false;
};

class TChaineVerification : public TClasseNonInstanciable {
  VT_CLASSE(TChaineVerification, TClasseNonInstanciable)
 public:
  static std::string NomPortee(TypePorteeVerification portee);
  static std::string NomOption(TypeOptionVerification option);
  static std::string OptionsEnTexte(TypeOptionsVerification options);
};

struct IVerifiable : IInterface {
  VT_INTERFACE(IVerifiable, "{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}")
  // Called by a node on itself after a check that failed.
  virtual void ApresEchec(TOptionsVerification* options, TResultat* resultat) = 0;
  virtual TypeOptionsVerification GetOptions(TypePorteeVerification portee) = 0;
  virtual void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool valeur) = 0;
  virtual void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) = 0;
  virtual void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) = 0;
  // Nil when everything is consistent.
  virtual TResultat* Verifier(TOptionsVerification* options) = 0;
};

// A node of a tree of checks; its items are its children.
class TCustomVerifiable : public TListeObjetsInterfacable, public ITracable, public IVerifiable {
  VT_NOEUD_TRACABLE(TCustomVerifiable)
  static constexpr TypeOptionsVerification OptionsParDefaut{OV_AvecCorrection, OV_AvecTrace, OV_AvecMessage};

  // A node that failed is not checked again until reactivated.
  void ApresEchec(TOptionsVerification* options, TResultat* resultat) override { SetActive(false); }
  TypeOptionsVerification GetOptions(TypePorteeVerification portee) override { return options_.at(portee); }
  void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    options_.at(portee) = options;
  }
  bool GetActive() override { return verificationActive_; }
  void SetActive(bool valeur) override;
  // On the node, then on every child.
  void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  // Each child, in order, with the options the node shares with the request;
  // a stop asked anywhere below reaches the caller's options.
  TResultat* Verifier(TOptionsVerification* options) override;

  // Called with the node when its active flag changes.
  std::function<void(IVerifiable*)> OnChangement;

  VT_NOEUD_TRACABLE_FIN(TCustomVerifiable)
  bool verificationActive_ = true;
  std::array<TypeOptionsVerification, 2> options_{OptionsParDefaut, OptionsParDefaut};
};

// Published by the verification service, with the result, after a check that failed.
extern const TypeEventId EvenementVerificationEchec;

// Checks every structure registered for the calling thread; registered
// inactive, it runs at idle time only once activated.
class TServiceVerifiables : public TServiceInterfaces, public IVerifiable {
  VT_CLASSE(TServiceVerifiables, TServiceInterfaces)
  VT_INTERFACES(IVerifiable)
 public:
  TServiceVerifiables(std::string nom, TStockageDonnees* stockage) : TServiceInterfaces(std::move(nom), stockage) {}
  void AvantDestruction() override;

  // Only checkable structures are registered; anything else answers false.
  bool Ajouter(IInterface* interface) override;
  bool Retirer(IInterface* interface) override;

  void ApresEchec(TOptionsVerification* options, TResultat* resultat) override { Partie().ApresEchec(options, resultat); }
  TypeOptionsVerification GetOptions(TypePorteeVerification portee) override { return Partie().GetOptions(portee); }
  void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    Partie().SetOptions(portee, options);
  }
  bool GetActive() override { return GetActif(); }
  void SetActive(bool valeur) override { SetActif(valeur); }
  // On every registered structure (the service's own options stay).
  void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  // Every registered structure is checked, whatever fails: no stop here.
  TResultat* Verifier(TOptionsVerification* options) override;
  // Publishes EvenementVerificationEchec with the result.
  virtual void Signaler(TOptionsVerification* options, TResultat* resultat);

  TypePorteeVerification PorteeParDefaut = OV_Globale;

  VT_SERVICE_PARTIE(TCustomVerifiable)
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
  VT_SINGLETON_SERVICE(TSingletonVerifiables, Interfaces)
  static TypePorteeVerification GetPorteeParDefaut();
  static TypeOptionsVerification GetOptions(TypePorteeVerification portee);
  static void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options);
};

}  // namespace vt
