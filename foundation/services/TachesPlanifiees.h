#pragma once
// The scheduled-tasks service as the idle pass sees it: a service over
// per-thread object lists that do not own their objects, run at every idle
// pass. What a run does is installed by the application shell.

#include <functional>

#include "foundation/services/ServiceQuarlo.h"

namespace vt {

class TServiceTachesPlanifiees : public TServiceObjets {
  VT_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;
  // The work of a run over the calling thread's tasks; the object to report, or nil.
  using TTraitement = std::function<TObject*(TObjectList& taches)>;
  static void InstallerTraitement(TTraitement traitement);

 protected:
  TObject* Traiter() override;
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
  VT_SINGLETON_SERVICE(TSingletonTachesPlanifiees, Objets)
};

}  // namespace vt
