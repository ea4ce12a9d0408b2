#pragma once
// Application services: named housekeeping tasks (consistency checks, the
// collector of temporary objects, scheduled tasks, trimming of caches) that
// the main loop runs when it is idle. A service has an active flag, runs its
// work once per idle pass through TServicesApplication, by kind and priority,
// and publishes its activation changes and the results of its runs.
//
// Each concrete service lives in a static holder (TSingletonService and its
// two kinds) that creates it at first use and frees it at program end.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "foundation/services/ObjetEvent.h"
#include "foundation/services/StockageDonnees.h"

namespace vt {

struct IServiceApplication : IInterface {
  VT_INTERFACE(IServiceApplication, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
  virtual std::string GetNom() = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool valeur) = 0;
  virtual bool GetExecutionUnique() = 0;
  virtual void SetExecutionUnique(bool valeur) = 0;
  // One run; the object it reports, nil when there is nothing to report.
  virtual TObject* Executer() = 0;
};

struct IServiceObjets : IServiceApplication {
  VT_INTERFACE(IServiceObjets, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
  virtual bool Ajouter(TObject* objet) = 0;
  virtual bool Retirer(TObject* objet) = 0;
  virtual int32_t IndiceDe(TObject* objet) = 0;
};

struct IServiceInterfaces : IServiceApplication {
  VT_INTERFACE(IServiceInterfaces, "{F8BCB4C7-9BA5-4079-A002-0A0301413796}")
  virtual bool Ajouter(IInterface* interface) = 0;
  virtual bool Retirer(IInterface* interface) = 0;
};

// Published by a service with a nil parameter when its active flag changes,
// and with the object its run reports when there is one.
extern const TypeEventId EvenementServiceActivation;
extern const TypeEventId EvenementServiceResultat;

class TServiceQuarlo : public TObjetAbonnant, public IServiceApplication {
  VT_CLASSE(TServiceQuarlo, TObjetAbonnant)
  VT_INTERFACES(IServiceApplication)
 public:
  // Not collected, not freed by its references; takes the store.
  TServiceQuarlo(std::string nom, TStockageDonnees* stockage);
  void AvantDestruction() override;

  std::string GetNom() override { return nom_; }
  bool GetActif() override { return actif_; }
  void SetActif(bool valeur) override;
  bool GetExecutionUnique() override { return executionUnique_; }
  void SetExecutionUnique(bool valeur) override { executionUnique_ = valeur; }
  // Runs Traiter unless a run is already in progress (then answers nil).
  // An exception of Traiter reaches the caller and leaves the service marked
  // as running, so that it is not run again.
  TObject* Executer() override;

  // The service's own IServiceApplication (the one TServicesApplication holds).
  IServiceApplication* InterfaceService() noexcept { return this; }
  // The calling thread's data object of the store.
  TObject* Donnees() { return stockage_ ? stockage_->Donnees() : nullptr; }
  TStockageDonnees* Stockage() const noexcept { return stockage_; }
  bool EnCours() const noexcept { return enCours_; }

 protected:
  // The work of the service; the object to report, or nil.
  virtual TObject* Traiter() = 0;

 private:
  std::string nom_;
  bool executionUnique_ = false;
  bool enCours_ = false;
  bool actif_ = false;
  TStockageDonnees* stockage_;
};

// A class that receives IServiceApplication again along a second chain
// answers it with the service's own operations.
#define VT_SERVICE_APPLICATION_HERITE()                                           \
  std::string GetNom() override { return TServiceQuarlo::GetNom(); }              \
  bool GetActif() override { return TServiceQuarlo::GetActif(); }                 \
  void SetActif(bool v) override { TServiceQuarlo::SetActif(v); }                 \
  bool GetExecutionUnique() override { return TServiceQuarlo::GetExecutionUnique(); } \
  void SetExecutionUnique(bool v) override { TServiceQuarlo::SetExecutionUnique(v); } \
  TObject* Executer() override { return TServiceQuarlo::Executer(); }

// A service over per-thread object lists.
class TServiceObjets : public TServiceQuarlo, public IServiceObjets {
  VT_CLASSE(TServiceObjets, TServiceQuarlo)
  VT_INTERFACES(IServiceObjets)
 public:
  TServiceObjets(std::string nom, TStockageObjetsParThread* stockage) : TServiceQuarlo(std::move(nom), stockage) {}
  VT_SERVICE_APPLICATION_HERITE()

  // Appends the object to the calling thread's list when absent.
  bool Ajouter(TObject* objet) override;
  // Takes the object out without freeing it.
  bool Retirer(TObject* objet) override;
  int32_t IndiceDe(TObject* objet) override { return Objets()->IndexOf(objet); }
  TObjectList* Objets() { return static_cast<TObjectList*>(Donnees()); }
};

// A service over interface lists, one for every thread unless a per-thread
// store is given.
class TServiceInterfaces : public TServiceQuarlo, public IServiceInterfaces {
  VT_CLASSE(TServiceInterfaces, TServiceQuarlo)
  VT_INTERFACES(IServiceInterfaces)
 public:
  TServiceInterfaces(std::string nom, TStockageDonnees* stockage = nullptr);
  VT_SERVICE_APPLICATION_HERITE()

  bool Ajouter(IInterface* interface) override;
  bool Retirer(IInterface* interface) override;
  TListeInterfaces* Interfaces() { return static_cast<TListeInterfaces*>(Donnees()); }
};

// The registry of the services run at idle time: two kinds (0: whenever the
// main loop has no input waiting, 1: the application's idle event) of three
// priorities each (0 first).
class TServicesApplication : public TClasseFinalisable {
  VT_CLASSE(TServicesApplication, TClasseFinalisable)
 public:
  static constexpr int32_t NombreGenres = 2;
  static constexpr int32_t NombrePriorites = 3;

  // Moves the service to the list of that kind and priority, activating it
  // when asked; true when it was not registered before.
  static bool Enregistrer(IServiceApplication* service, int32_t genre, int32_t priorite, bool activer);
  static bool Retirer(IServiceApplication* service);
  // One idle pass: every active service of that kind, by priority.
  static void Executer(int32_t genre);
  static void DesactiverTout();
  static void Finaliser();
};

// The holder of one service singleton. H is the concrete holder: it defines
// static IPtr<I> Service(bool creer) (nil when the service does not exist and
// creer is false) and static void Finaliser().
template <class H, class I = IServiceApplication>
class TSingletonService : public TClasseFinalisable {
  VT_CLASSE_NOMMEE(TSingletonService, TClasseFinalisable, "TSingletonService")
 public:
  static bool GetActif() {
    IPtr<I> s = H::Service(false);
    return s && s->GetActif();
  }
  static void SetActif(bool valeur) {
    if (IPtr<I> s = H::Service(valeur)) s->SetActif(valeur);
  }
  static bool GetExecutionUnique() {
    IPtr<I> s = H::Service(false);
    return s && s->GetExecutionUnique();
  }
  static void SetExecutionUnique(bool valeur) {
    if (IPtr<I> s = H::Service(valeur)) s->SetExecutionUnique(valeur);
  }
  static TObject* Executer() { return H::Service(true)->Executer(); }
  static void Abonner(TObject* abonne, std::initializer_list<TypeEventId> evenements) {
    if (auto a = H::Service(true).template Query<IAbonnant>())
      a->Abonner(abonne, std::span<const TypeEventId>(evenements.begin(), evenements.size()));
  }
  static void Desabonner(TObject* abonne) {
    if (auto a = H::Service(false).template Query<IAbonnant>()) a->Desabonner(abonne);
  }
  static void Notifier(TypeEventId evenement, TObject* parametre) {
    if (auto a = H::Service(false).template Query<IAbonnant>()) a->Notifier(evenement, parametre);
  }
};

template <class H>
using TSingletonServiceDObjets = TSingletonService<H, IServiceObjets>;
template <class H>
using TSingletonServiceDInterfaces = TSingletonService<H, IServiceInterfaces>;

// The two singleton bases over a service of elements: AjouterObjet /
// RetirerObjet over IServiceObjets, AjouterInterface / RetirerInterface over
// IServiceInterfaces. Removing never creates the service.
#define VT_SINGLETON_SERVICE_ELEMENTS(Genre, Element, TypeElement)                                             \
  template <class H>                                                                                           \
  class TSingletonService##Genre : public TSingletonServiceD##Genre<H> {                                       \
    VT_CLASSE_NOMMEE(TSingletonService##Genre, TSingletonServiceD##Genre<H>, "TSingletonService" #Genre)       \
   public:                                                                                                     \
    static bool Ajouter##Element(TypeElement* element) { return H::Service(true)->Ajouter(element); }          \
    static bool Retirer##Element(TypeElement* element) {                                                       \
      IPtr<IService##Genre> s = H::Service(false);                                                             \
      return s && s->Retirer(element);                                                                         \
    }                                                                                                          \
  };
VT_SINGLETON_SERVICE_ELEMENTS(Objets, Objet, TObject)
VT_SINGLETON_SERVICE_ELEMENTS(Interfaces, Interface, IInterface)
#undef VT_SINGLETON_SERVICE_ELEMENTS

// The opening of a service's singleton class, Genre Objets or Interfaces:
// its class reference and the three class methods each singleton writes.
//   class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
//     VT_SINGLETON_SERVICE(TSingletonTachesPlanifiees, Objets)
//   };
#define VT_SINGLETON_SERVICE(Nom, Genre)                        \
  VT_CLASSE(Nom, ::vt::TSingletonService##Genre<Nom>)           \
 public:                                                        \
  static ::vt::IPtr<::vt::IService##Genre> Service(bool creer); \
  static void Initialiser();                                    \
  static void Finaliser();

// The end of a service that runs over the structures registered with it,
// held as the children of one part of class T made on first use.
#define VT_SERVICE_PARTIE(T)                 \
 protected:                                  \
  ::vt::TObject* Traiter() override;         \
                                             \
 private:                                    \
  T& Partie();                               \
  template <class Action>                    \
  void PourChaque(Action action);            \
  T* partie_ = nullptr;

}  // namespace vt
