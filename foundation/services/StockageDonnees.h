#pragma once
// Stores of a service's data: one data object for every thread, or one per
// thread that uses the service. A thread's data object belongs to that thread;
// another thread reaches it only once the thread has finished (the next purge
// hands it to the thread that runs the service) or when the store goes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/object/Interface.h"
#include "foundation/object/ListeObjets.h"

namespace vt {

class TServiceQuarlo;

// An ordered list of interface references, each counted once.
class TListeInterfaces : public TObject {
  VT_CLASSE(TListeInterfaces, TObject)
 public:
  int32_t Count() const noexcept { return int32_t(items_.size()); }
  IInterface* Items(int32_t i) const { return items_.at(size_t(i)).get(); }
  int32_t IndexOf(const IInterface* i) const noexcept;
  int32_t Add(IInterface* i);
  // Removes the first occurrence; its index, or -1 when absent.
  int32_t Remove(IInterface* i);
  void Clear() noexcept { items_.clear(); }

 private:
  std::vector<IPtr<IInterface>> items_;
};

class TStockageDonnees : public TObject {
  VT_CLASSE(TStockageDonnees, TObject)
 public:
  // The data object of the calling thread.
  virtual TObject* Donnees() = 0;
  // Run before each run of the service.
  virtual void Nettoyer() {}

  // The service that owns the store and frees it with itself (plain reference).
  TServiceQuarlo* Proprietaire = nullptr;
};

// One interface list, the same for every thread.
class TStockageInterfaces : public TStockageDonnees {
  VT_CLASSE(TStockageInterfaces, TStockageDonnees)
 public:
  TObject* Donnees() override { return &liste_; }

 private:
  TListeInterfaces liste_;
};

// The identity of a thread: alive threads have distinct identities, and an
// identity tells later whether its thread has finished.
struct TIdentiteThread {
  bool Termine() const noexcept { return termine.load(); }
  // The calling thread's identity.
  static std::shared_ptr<TIdentiteThread> Courante();

  std::atomic<bool> termine{false};  // set by the thread as it ends
};

class TObjetDeThread : public TObject {
  VT_CLASSE(TObjetDeThread, TObject)
 public:
  std::shared_ptr<TIdentiteThread> Thread;
  TObject* Donnees = nullptr;  // owned through the store
};

class TStockageParThread : public TStockageDonnees {
  VT_CLASSE(TStockageParThread, TStockageDonnees)
 public:
  ~TStockageParThread() override;
  // Every thread's data is released here, while the derived class can still
  // say how (LibererDonnees).
  void AvantDestruction() override;

  // The calling thread's data object, made by CreerDonnees at its first call.
  TObject* Donnees() override;
  // Takes the entries of finished threads out and hands their data to
  // RecupererDonnees.
  void Nettoyer() override;
  virtual TObject* CreerDonnees() = 0;
  // Frees the data object of a thread.
  virtual void LibererDonnees(TObject* donnees, bool estThreadCourant, bool estThreadTermine);
  // Receives the data objects of finished threads; frees them here.
  virtual void RecupererDonnees(const std::vector<TObject*>& donnees);
  int32_t NombreThreads();

 private:
  void LibererTout();

  std::recursive_mutex verrou_;
  std::vector<TObjetDeThread*> entrees_;
};

// One object list per thread, owning its objects or not.
class TStockageObjetsParThread : public TStockageParThread {
  VT_CLASSE(TStockageObjetsParThread, TStockageParThread)
 public:
  explicit TStockageObjetsParThread(bool proprietaireObjets) : proprietaireObjets_(proprietaireObjets) {}
  bool ProprietaireObjets() const noexcept { return proprietaireObjets_; }

  TObject* CreerDonnees() override { return Nouveau<TObjectList>(proprietaireObjets_); }
  // The list of a live thread other than the caller is freed without its objects.
  void LibererDonnees(TObject* donnees, bool estThreadCourant, bool estThreadTermine) override;
  // An owning store moves the objects of finished threads to the calling
  // thread's list.
  void RecupererDonnees(const std::vector<TObject*>& donnees) override;

 private:
  bool proprietaireObjets_;
};

// One interface list per thread.
class TStockageInterfacesParThread : public TStockageParThread {
  VT_CLASSE(TStockageInterfacesParThread, TStockageParThread)
 public:
  TObject* CreerDonnees() override { return Nouveau<TListeInterfaces>(); }
};

}  // namespace vt
