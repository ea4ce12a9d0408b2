#include "foundation/services/TachesPlanifiees.h"

namespace vt {

namespace {
TServiceTachesPlanifiees::TTraitement traitement;
TServiceTachesPlanifiees* serviceTaches = nullptr;
}  // namespace

void TServiceTachesPlanifiees::InstallerTraitement(TTraitement nouveau) { traitement = std::move(nouveau); }

TObject* TServiceTachesPlanifiees::Traiter() { return traitement ? traitement(*Objets()) : nullptr; }

IPtr<IServiceObjets> TSingletonTachesPlanifiees::Service(bool creer) {
  if (!serviceTaches && creer) Initialiser();
  return serviceTaches ? IPtr<IServiceObjets>(serviceTaches) : nullptr;
}

void TSingletonTachesPlanifiees::Initialiser() {
  auto* stockage = Nouveau<TStockageObjetsParThread>(false);
  serviceTaches = Nouveau<TServiceTachesPlanifiees>("TSingletonTachesPlanifiees", stockage);
  stockage->Proprietaire = serviceTaches;
  TServicesApplication::Enregistrer(serviceTaches->InterfaceService(), 0, 1, true);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonTachesPlanifiees::Finaliser() {
  if (!serviceTaches) return;
  TServicesApplication::Retirer(serviceTaches->InterfaceService());
  FreeAndNil(serviceTaches);
}

}  // namespace vt
