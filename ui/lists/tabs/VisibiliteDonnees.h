#pragma once
// The visibility commands joined to the current user's visibility stores of
// the data layer (subjects, resources, students) and to the main window's
// current list as the screens install it there.

#include <cstdint>
#include <string>

#include "ui/lists/tabs/CommandesVisibilite.h"

namespace vt {

// A port whose units act on the data layer's stores and whose current list
// is the list frame of the display composed in the main window.
TPortVisibilite PortVisibiliteDonnees();

// The data layer's current list (its genre and selected records) becomes
// the list frame of the composed display; 0 and nothing without one.
void InstallerListeCourante();

// Whether some subject, student or resource owned by a user of that group
// (for the current profile; the supervisor's items never count), or by the
// user of that login, has a visibility flag other than `mode`. The tables'
// cursors are put back.
bool ExisteEcartVisibiliteGroupe(uint32_t groupe, bool mode);
bool ExisteEcartVisibiliteUtilisateur(const std::string& login, bool mode);

}  // namespace vt
