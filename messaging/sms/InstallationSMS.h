#pragma once
// What the SMS screens give the program: the gateway settings kept in the
// user's settings, the SMS form of the merge action and of the course
// sheet, and the frames of the SMS displays registered by class name.

#include "messaging/rules/PasserelleSMS.h"

namespace vt {

// The gateway settings of the key "Software/Quarlo/SMS": the address, the
// three constants shared with the gateway, the customer number and the two
// invoice pages; the defaults for what is not written.
TParametresPasserelleSMS LireParametresSMS();
bool EcrireParametresSMS(const TParametresPasserelleSMS& parametres);

void InstallerEcransSMS();

}  // namespace vt
