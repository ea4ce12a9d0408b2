#pragma once
// Registers the frames of the weekly and general plannings and of the
// free-room search, so that the main window's tabs compose them.

namespace vt {

void InstallerEcransPlannings();

}  // namespace vt
