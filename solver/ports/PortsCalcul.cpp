#include "solver/ports/PortsCalcul.h"

namespace vt {

namespace {
TPompeMessages& Pompe() {
  static TPompeMessages pompe;
  return pompe;
}
}  // namespace

void InstallerPompeMessages(TPompeMessages pompe) { Pompe() = std::move(pompe); }

void AvancerCalcul() {
  if (Pompe()) Pompe()();
}

}  // namespace vt
