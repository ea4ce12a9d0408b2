#pragma once
// Registers the displays of this folder with the main window's tabs (the
// parts of diplomas), at start.

namespace vt {

void InstallerAffichagesSelection();

}  // namespace vt
