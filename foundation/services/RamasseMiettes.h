#pragma once
// The collector of temporary objects: each thread's temporary objects are
// registered in its own list, which owns them, and freed at the next idle
// pass, last registered first. An object taken back leaves the list unfreed.

#include <string>

#include "foundation/services/Collectable.h"
#include "foundation/services/ServiceQuarlo.h"

namespace vt {

// Per-thread lists that own their objects.
using TStockageObjetsADetruireParThread = TStockageObjetsParThread;

class TServiceRamasseMiettes : public TServiceObjets {
  VT_CLASSE(TServiceRamasseMiettes, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;
  // Registers the object with the calling thread's list and marks it; a
  // collectable structure awaiting its end is not collected any more.
  bool Ajouter(TObject* objet) override;
  // Takes the object out without freeing it and clears its mark.
  bool Retirer(TObject* objet) override;
  // Frees the calling thread's temporary objects, last registered first,
  // including those registered while the pass runs.
  void Collecter();

 protected:
  TObject* Traiter() override;
};

class TSingletonRamasseMiettes : public TSingletonServiceObjets<TSingletonRamasseMiettes> {
  // Finaliser collects the calling thread's objects; frees the collector once
  // no other thread has objects in it, and asks to be finalised again otherwise.
  VT_SINGLETON_SERVICE(TSingletonRamasseMiettes, Objets)
};

}  // namespace vt
