#include "foundation/services/AvancerPatience.h"

#include <utility>

namespace vt {

namespace {
TPompeMessages& Pompe() {
  static TPompeMessages pompe;
  return pompe;
}
std::function<void()>& Actualisation() {
  static std::function<void()> actualiser;
  return actualiser;
}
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
