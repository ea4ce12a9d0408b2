#pragma once
// What the course sheet window gives the other screens at start.

namespace vt {

// The week-domain entry reads the sheet's selected resource row from the window.
void InstallerFicheCours();
// What the resource displays' accord with the sheet reads of the base: the
// plannings shown, the user's weeks, the resources shown, groupings and the
// diplomas and partitions of TD groups and options (the displays' current
// resources belong to the resource screens).
void InstallerAccordSelections();

}  // namespace vt
