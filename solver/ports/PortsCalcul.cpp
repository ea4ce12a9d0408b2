/*
 * Forwards the pump calls and the default modification right to the shared services.
 */
#include "solver/ports/PortsCalcul.h"

#include "base/users/Sessions.h"

namespace vt {

void InstallerPompeMessages(TPompeMessages pompe) { InstallerAvancerPatience(std::move(pompe)); }

void AvancerCalcul() { AvancerPatience(); }

// Unqualified, the name would find this member and recurse without end.
bool IPortCalculateur::ModificationCoursPermise() { return ::vt::ModificationCoursPermise(); }

}  // namespace vt
