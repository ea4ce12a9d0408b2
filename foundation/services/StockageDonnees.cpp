#include "foundation/services/StockageDonnees.h"

#include <algorithm>

namespace vt {

// ---- TListeInterfaces --------------------------------------------------------

int32_t TListeInterfaces::IndexOf(const IInterface* i) const noexcept {
  for (size_t k = 0; k < items_.size(); ++k)
    if (items_[k].get() == i) return int32_t(k);
  return -1;
}

int32_t TListeInterfaces::Add(IInterface* i) {
  items_.emplace_back(i);
  return Count() - 1;
}

int32_t TListeInterfaces::Remove(IInterface* i) {
  int32_t k = IndexOf(i);
  if (k >= 0) {
    // Released after it has left the list, so that its release may use the list.
    IPtr<IInterface> retire = std::move(items_[size_t(k)]);
    items_.erase(items_.begin() + k);
  }
  return k;
}

// ---- TIdentiteThread ---------------------------------------------------------

namespace {
// Marks the thread's identity as finished when the thread ends.
struct GardienThread {
  std::shared_ptr<TIdentiteThread> identite = std::make_shared<TIdentiteThread>();
  ~GardienThread();
};
// Plain values, readable to the very end of the thread, after the guard has gone.
thread_local bool gardienParti = false;
thread_local TIdentiteThread* identiteTardive = nullptr;

GardienThread::~GardienThread() {
  identite->termine = true;
  gardienParti = true;
}
}  // namespace

std::shared_ptr<TIdentiteThread> TIdentiteThread::Courante() {
  if (!gardienParti) {
    thread_local GardienThread gardien;
    return gardien.identite;
  }
  // The thread is ending (the main thread finalising its singletons): one
  // identity of its own for what it still does, never marked finished.
  if (!identiteTardive) identiteTardive = new TIdentiteThread();
  return std::shared_ptr<TIdentiteThread>(std::shared_ptr<void>(), identiteTardive);
}

// ---- TStockageParThread --------------------------------------------------------

TStockageParThread::~TStockageParThread() { LibererTout(); }

void TStockageParThread::AvantDestruction() {
  LibererTout();
  TStockageDonnees::AvantDestruction();
}

void TStockageParThread::LibererTout() {
  std::lock_guard garde(verrou_);
  auto courante = TIdentiteThread::Courante();
  // Each entry leaves the list before its data goes, so that freeing the data
  // never meets an entry half released.
  while (!entrees_.empty()) {
    TObjetDeThread* entree = entrees_.front();
    entrees_.erase(entrees_.begin());
    LibererDonnees(entree->Donnees, entree->Thread.get() == courante.get(), entree->Thread->Termine());
    Detruire(entree);
  }
}

TObject* TStockageParThread::Donnees() {
  auto courante = TIdentiteThread::Courante();
  std::lock_guard garde(verrou_);
  for (TObjetDeThread* entree : entrees_)
    if (entree->Thread.get() == courante.get() && entree->Donnees) return entree->Donnees;
  auto* entree = Nouveau<TObjetDeThread>();
  entree->Thread = std::move(courante);
  entrees_.push_back(entree);
  entree->Donnees = CreerDonnees();
  return entree->Donnees;
}

void TStockageParThread::Nettoyer() {
  std::vector<TObject*> finies;
  {
    std::lock_guard garde(verrou_);
    auto fin = std::remove_if(entrees_.begin(), entrees_.end(), [&](TObjetDeThread* entree) {
      if (!entree->Thread->Termine()) return false;
      if (entree->Donnees) finies.push_back(entree->Donnees);
      Detruire(entree);
      return true;
    });
    entrees_.erase(fin, entrees_.end());
  }
  RecupererDonnees(finies);
}

void TStockageParThread::LibererDonnees(TObject* donnees, bool, bool) { Detruire(donnees); }

void TStockageParThread::RecupererDonnees(const std::vector<TObject*>& donnees) {
  for (TObject* d : donnees) LibererDonnees(d, false, true);
}

int32_t TStockageParThread::NombreThreads() {
  std::lock_guard garde(verrou_);
  return int32_t(entrees_.size());
}

// ---- TStockageObjetsParThread ----------------------------------------------------

void TStockageObjetsParThread::LibererDonnees(TObject* donnees, bool estThreadCourant, bool estThreadTermine) {
  auto* liste = static_cast<TObjectList*>(donnees);
  if (liste && !estThreadCourant && !estThreadTermine) liste->DefinirOwnsObjects(false);
  TStockageParThread::LibererDonnees(liste, estThreadCourant, estThreadTermine);
}

void TStockageObjetsParThread::RecupererDonnees(const std::vector<TObject*>& donnees) {
  if (proprietaireObjets_ && !donnees.empty()) {
    auto* courante = static_cast<TObjectList*>(Donnees());
    for (TObject* d : donnees) {
      auto* finie = static_cast<TObjectList*>(d);
      for (TObject* objet : *finie)
        if (courante->IndexOf(objet) < 0) courante->Add(objet);
      finie->DefinirOwnsObjects(false);
    }
  }
  TStockageParThread::RecupererDonnees(donnees);
}

}  // namespace vt
