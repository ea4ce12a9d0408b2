#pragma once
// What the settings and user screens answer to the screens beneath them,
// installed once at the program's start; a member already set is kept.

namespace vt {

void InstallerEcransParametres();

}  // namespace vt
