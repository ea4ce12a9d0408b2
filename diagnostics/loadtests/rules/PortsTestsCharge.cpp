/*
 * Holds the single set of ports that the load tests share and answers through it, with a default
 * where a port is empty.
 */
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"

#include <chrono>

#include "database/bases/NetBaseApplication.h"
#include "foundation/services/AvancerPatience.h"

namespace vt {

// Filling and reading go through the same object, built at the first call.
TPortsTestsCharge& PortsTestsCharge() {
  static TPortsTestsCharge ports;
  return ports;
}

uint32_t CompteurTestsCharge() {
  if (PortsTestsCharge().Compteur) return PortsTestsCharge().Compteur();
  using namespace std::chrono;
  // Cut to 32 bits, the count wraps about every 49.7 days, so it serves for differences only.
  return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool EtatAccesTestsCharge(int32_t requete) {
  return PortsTestsCharge().EtatAcces && PortsTestsCharge().EtatAcces(requete);
}

bool DemanderModeExclusifTestsCharge(bool entrer) {
  return !PortsTestsCharge().DemanderModeExclusif || PortsTestsCharge().DemanderModeExclusif(entrer);
}

bool BaseChargeeTestsCharge() {
  if (PortsTestsCharge().BaseChargee) return PortsTestsCharge().BaseChargee();
  return NetBaseApplication(0) != nullptr;
}

void TraiterMessagesTestsCharge() { AvancerPatience(); }

}  // namespace vt
