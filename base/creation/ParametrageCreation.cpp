#include "base/creation/ParametrageCreation.h"

#include <vector>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Abonnements, std::vector<TApplicationCreation>)
}  // namespace

void AbonnerCreationBase(TApplicationCreation application) { Abonnements().push_back(std::move(application)); }
void OublierAbonnementsCreationBase() { Abonnements().clear(); }

void TSupParametrageCreationBase::RemplirDepuisGrilleCourante() {
  HeuresParJour = vt::HeuresParJour();
  PlacesParHeure = vt::PlacesParHeure();
}

void TSupParametrageCreationBase::AppliquerALaBase(TNetBase* base) {
  if (!base) return;
  // The grid first: the labels and the half-board place are counted in its places.
  DefinirGrille(PlacesParJour(), HeuresParJour);
  if (TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(base)) libelles->Initialiser();
  // The lunch break was first counted on the grid current when the base was
  // made, another base's: counted again on this one.
  if (TParametresDemiPension* demiPension = ParametresDemiPensionDe(base)) {
    demiPension->Initialiser();
    demiPension->PlaceDemiJournee = demiPension->PlaceMidi();
  }
  for (const TApplicationCreation& application : Abonnements()) application(*base, *this);
}

}  // namespace vt
