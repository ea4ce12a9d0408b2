#pragma once
// What the calendar editor gives the program at start: the calendar
// service's calls.

namespace vt {

void InstallerEcransCalendriers();

}  // namespace vt
