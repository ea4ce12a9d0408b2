#pragma once

namespace vt {

// The display order of course blocks in the per-user parameters and the
// settings its frames write.
void InstallerAffichagePlanning();

}  // namespace vt
