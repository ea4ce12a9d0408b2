/*
 * Tells administrators apart, searching the users table only when someone is logged in.
 */
#include "base/users/SessionPrivilegiee.h"

#include "base/users/Utilisateurs.h"

namespace vt {

bool UtilisateurCourantPrivilegie() { return NumeroUtilisateurCourant() != 0 && UtilisateurCourantEstAdministrateur(); }

}  // namespace vt
