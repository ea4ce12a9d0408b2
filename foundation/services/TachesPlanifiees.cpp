/*
 * Keeps one handler and one service pointer for the whole process. A run passes the calling
 * thread's task list to the handler and answers nil while none is installed; the service itself is
 * made on the first request that allows it.
 */
#include "foundation/services/TachesPlanifiees.h"

#include "foundation/services/ServiceInstalle.h"

namespace vt {

namespace {
TServiceTachesPlanifiees::TTraitement traitement;
TServiceTachesPlanifiees* serviceTaches = nullptr;
}  // namespace

void TServiceTachesPlanifiees::InstallerTraitement(TTraitement nouveau) { traitement = std::move(nouveau); }

TObject* TServiceTachesPlanifiees::Traiter() { return traitement ? traitement(*Objets()) : nullptr; }

// With creer false, a service not yet made gives a null reference and stays unmade.
IPtr<IServiceObjets> TSingletonTachesPlanifiees::Service(bool creer) {
  if (!serviceTaches && creer) Initialiser();
  return serviceTaches ? IPtr<IServiceObjets>(serviceTaches) : nullptr;
}

void TSingletonTachesPlanifiees::Initialiser() {
  InstallerService(serviceTaches, "TSingletonTachesPlanifiees", Nouveau<TStockageObjetsParThread>(false), 0, 1, true);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonTachesPlanifiees::Finaliser() { RetirerService(serviceTaches); }

}  // namespace vt
