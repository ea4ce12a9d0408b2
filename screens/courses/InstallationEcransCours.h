#pragma once
// The start of the course screens: the course sheet window behind what the
// week grids, the sheet record, the base verification and the refresh of
// course displays ask of it, and the plannings' course rules behind the
// course table's period hook. Called once from the program's registrations.

namespace vt {

void InstallerEcransCours();

}  // namespace vt
