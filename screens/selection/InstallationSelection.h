#pragma once
// What the program gives the selection dialog at start: the course
// typologies of the typology pickers, the partitions and diplomas of
// tutorial groups and options.

namespace vt {

// Also fills what the course card's sheet tells the dialog
// (InstallerFicheSelection).
void InstallerEcransSelection();
// The course card's sheet for the selection dialog: its counts, common site,
// room capacity and site, family membership; members already filled stay.
void InstallerFicheSelection();
// The base's families for the sort menu, the families box and the family
// choice (called by InstallerFicheSelection).
void InstallerFamillesSelection();

}  // namespace vt
