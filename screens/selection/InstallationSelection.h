#pragma once
// What the program gives the selection dialog at start: the course
// typologies of the typology pickers, the partitions and diplomas of
// tutorial groups and options.

namespace vt {

void InstallerEcransSelection();

}  // namespace vt
