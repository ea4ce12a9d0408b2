#include "solver/ports/PortsCalcul.h"

namespace vt {

void InstallerPompeMessages(TPompeMessages pompe) { InstallerAvancerPatience(std::move(pompe)); }

void AvancerCalcul() { AvancerPatience(); }

}  // namespace vt
