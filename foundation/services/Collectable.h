#pragma once
// Collectable structures: long-lived objects (tables ...) asked at each idle
// pass to trim what they cache. Nodes form trees: a node passes the options
// it shares with the request to its children and chains their failures under
// one error. What an option means belongs to the structure that receives it.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/object/Ensemble.h"
#include "foundation/services/ChainageErreurs.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/ServiceQuarlo.h"
#include "foundation/services/Trace.h"

namespace vt {

enum TypeOptionCollecte : uint8_t { OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage };
using TypeOptionsCollecte = TEnsemble<TypeOptionCollecte, 4>;

struct ICollectable : IInterface {
  VT_INTERFACE(ICollectable, "{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}")
  virtual TypeOptionsCollecte GetOptions() = 0;
  virtual void SetOptions(TypeOptionsCollecte options) = 0;
  virtual bool GetCollecteActive() = 0;
  virtual void SetCollecteActive(bool valeur) = 0;
  virtual void AjouterOptions(TypeOptionsCollecte options) = 0;
  virtual void RetirerOptions(TypeOptionsCollecte options) = 0;
  // Failures are chained under resultat (made when nil), never raised.
  virtual void Collecter(TypeOptionsCollecte options, TResultat*& resultat) = 0;
};

class TChaineCollectable : public TClasseNonInstanciable {
  VT_CLASSE(TChaineCollectable, TClasseNonInstanciable)
 public:
  static std::string NomOption(TypeOptionCollecte option);
  static std::string OptionsEnTexte(TypeOptionsCollecte options);
};

// A node of a tree of collectables; its items are its children.
class TCustomCollectable : public TListeObjetsInterfacable, public ITracable, public ICollectable {
  VT_NOEUD_TRACABLE(TCustomCollectable)
  static constexpr TypeOptionsCollecte OptionsParDefaut{OC_Globale, OC_AvecTrace, OC_AvecMessage};

  TypeOptionsCollecte GetOptions() override { return options_; }
  void SetOptions(TypeOptionsCollecte options) override { options_ = options; }
  bool GetCollecteActive() override { return collecteActive_; }
  void SetCollecteActive(bool valeur) override;
  // On the node, then on every child.
  void AjouterOptions(TypeOptionsCollecte options) override;
  void RetirerOptions(TypeOptionsCollecte options) override;
  // Nothing when inactive or when the options do not meet the node's;
  // otherwise each child collects with the common options.
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;

  // Called with the node when its active flag changes.
  std::function<void(ICollectable*)> OnChangement;
  // Called with the node and the result after a collection that failed.
  std::function<void(ICollectable*, TResultat*)> OnCollecte;

  VT_NOEUD_TRACABLE_FIN(TCustomCollectable)
  bool collecteActive_ = true;
  TypeOptionsCollecte options_ = OptionsParDefaut;
};

// The service that asks every collectable registered for the calling thread
// to collect, with its own options.
class TServiceCollectables : public TServiceInterfaces, public ICollectable {
  VT_CLASSE(TServiceCollectables, TServiceInterfaces)
  VT_INTERFACES(ICollectable)
 public:
  TServiceCollectables(std::string nom, TStockageDonnees* stockage);
  void AvantDestruction() override;

  // Only collectables are registered; anything else answers false.
  bool Ajouter(IInterface* interface) override;
  bool Retirer(IInterface* interface) override;

  TypeOptionsCollecte GetOptions() override { return Partie().GetOptions(); }
  void SetOptions(TypeOptionsCollecte options) override { Partie().SetOptions(options); }
  bool GetCollecteActive() override { return GetActif(); }
  void SetCollecteActive(bool valeur) override { SetActif(valeur); }
  // On every registered collectable (the service's own options stay).
  void AjouterOptions(TypeOptionsCollecte options) override;
  void RetirerOptions(TypeOptionsCollecte options) override;
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;

  VT_SERVICE_PARTIE(TCustomCollectable)
};

class TSingletonCollectables : public TSingletonServiceInterfaces<TSingletonCollectables> {
  VT_SINGLETON_SERVICE(TSingletonCollectables, Interfaces)
};

}  // namespace vt
