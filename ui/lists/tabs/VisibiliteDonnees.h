#pragma once
// The visibility commands joined to the current user's visibility stores of
// the data layer (subjects, resources, students) and to the main window's
// current list as the screens install it there.

#include <cstdint>
#include <string>

#include "ui/lists/tabs/CommandesVisibilite.h"

namespace vt {

// A port whose units act on the data layer's stores; the display layer's
// part of the current list (reading and selecting rows, reloading) stays to
// be given by the list screens.
TPortVisibilite PortVisibiliteDonnees();

// Whether some subject, student or resource owned by a user of that group
// (for the current profile; the supervisor's items never count), or by the
// user of that login, has a visibility flag other than `mode`. The tables'
// cursors are put back.
bool ExisteEcartVisibiliteGroupe(uint32_t groupe, bool mode);
bool ExisteEcartVisibiliteUtilisateur(const std::string& login, bool mode);

}  // namespace vt
