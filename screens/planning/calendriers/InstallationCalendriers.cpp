#include "screens/planning/calendriers/InstallationCalendriers.h"

#include "screens/planning/calendriers/ReglesCalendriers.h"

namespace vt {

void InstallerEcransCalendriers() { InstallerServicesCalendrier(); }

}  // namespace vt
