#pragma once
// What the SMS screens give the program: the gateway settings (kept with
// the mail settings, ParametresCourrier.h), the SMS form of the merge action and of the course
// sheet, and the frames of the SMS displays registered by class name.

#include "messaging/mail/ParametresCourrier.h"

namespace vt {

void InstallerEcransSMS();

}  // namespace vt
