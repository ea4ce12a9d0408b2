#include "foundation/services/AvancerPatience.h"

#include <utility>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Pompe, TPompeMessages)
VT_INSTANCE_STATIQUE(Actualisation, std::function<void()>)
}  // namespace

void AvancerPatience() {
  if (Pompe()) Pompe()();
}

TPompeMessages InstallerAvancerPatience(TPompeMessages pompe) { return std::exchange(Pompe(), std::move(pompe)); }

void ActualiserGrillesAffichees() {
  if (Actualisation()) Actualisation()();
}

std::function<void()> InstallerActualisationGrilles(std::function<void()> actualiser) {
  return std::exchange(Actualisation(), std::move(actualiser));
}

}  // namespace vt
