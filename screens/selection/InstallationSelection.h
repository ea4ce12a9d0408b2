#pragma once
// What the program gives the selection dialog at start: the course
// typologies of the typology pickers.

namespace vt {

void InstallerEcransSelection();

}  // namespace vt
