#pragma once
// What the course sheet window gives the other screens at start.

namespace vt {

// The week-domain entry reads the sheet's selected resource row from the window.
void InstallerFicheCours();

}  // namespace vt
