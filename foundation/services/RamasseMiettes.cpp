#include "foundation/services/RamasseMiettes.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace vt {

namespace {
// An object's interface, as a cross-cast answers: the cast walks the whole
// hierarchy of the object at every temporary object made and freed, while
// where the interface stands from the object's TObject part, or that it has
// none, depends only on the object's class (no class here inherits
// virtually), so it is asked once per class.
template <class I>
I* InterfaceDe(TObject* objet) {
  constexpr std::ptrdiff_t Aucune = PTRDIFF_MIN;
  thread_local std::unordered_map<std::type_index, std::ptrdiff_t> ecarts;
  auto [it, nouveau] = ecarts.try_emplace(std::type_index(typeid(*objet)), Aucune);
  if (nouveau)
    if (I* i = dynamic_cast<I*>(objet))
      it->second = reinterpret_cast<char*>(i) - reinterpret_cast<char*>(objet);
  return it->second == Aucune ? nullptr : reinterpret_cast<I*>(reinterpret_cast<char*>(objet) + it->second);
}

void Marquer(TObject* objet, bool valeur) {
  if (auto* marquable = InterfaceDe<IMarquageCollecte>(objet)) marquable->MarquerCollecte(valeur);
}
}  // namespace

bool TServiceRamasseMiettes::Ajouter(TObject* objet) {
  if (!objet) return false;
  if (auto* collectable = InterfaceDe<ICollectable>(objet)) collectable->SetCollecteActive(false);
  if (!TServiceObjets::Ajouter(objet)) return false;
  Marquer(objet, true);
  return true;
}

bool TServiceRamasseMiettes::Retirer(TObject* objet) {
  if (!TServiceObjets::Retirer(objet)) return false;
  Marquer(objet, false);
  return true;
}

void TServiceRamasseMiettes::Collecter() {
  TObjectList* objets = Objets();
  while (objets->Count() > 0) {
    int32_t dernier = objets->Count() - 1;
    // Unmarked first, so that its destructor does not come back to us.
    Marquer(objets->Items(dernier), false);
    objets->Delete(dernier);
  }
}

TObject* TServiceRamasseMiettes::Traiter() {
  Collecter();
  return nullptr;
}

// ---- TSingletonRamasseMiettes ----------------------------------------------------

namespace {
// Temporary objects are made on every thread: the collector is created once,
// under a lock, by whichever comes first.
std::atomic<TServiceRamasseMiettes*> ramasseMiettes{nullptr};
TStockageObjetsADetruireParThread* stockageRamasseMiettes = nullptr;
std::mutex creation;
}  // namespace

IPtr<IServiceObjets> TSingletonRamasseMiettes::Service(bool creer) {
  TServiceRamasseMiettes* service = ramasseMiettes.load();
  if (!service && creer) {
    std::lock_guard garde(creation);
    if (!ramasseMiettes.load()) Initialiser();
    service = ramasseMiettes.load();
  }
  return service ? IPtr<IServiceObjets>(service) : nullptr;
}

void TSingletonRamasseMiettes::Initialiser() {
  stockageRamasseMiettes = Nouveau<TStockageObjetsADetruireParThread>(true);
  auto* service = Nouveau<TServiceRamasseMiettes>("TSingletonRamasseMiettes", stockageRamasseMiettes);
  ramasseMiettes = service;
  TServicesApplication::Enregistrer(service->InterfaceService(), 0, 1, true);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonRamasseMiettes::Finaliser() {
  TServiceRamasseMiettes* service = ramasseMiettes.load();
  if (!service) return;
  service->Executer();
  if (stockageRamasseMiettes->NombreThreads() != 1) {
    EnregistrerFinalisation(ReferenceClasse());
    return;
  }
  TServicesApplication::Retirer(service->InterfaceService());
  ramasseMiettes = nullptr;
  Detruire(service);
  FreeAndNil(stockageRamasseMiettes);
}

}  // namespace vt
