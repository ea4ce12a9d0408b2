#pragma once
// Which users may be added to a profile in a group, and their assignment.
// The same rule lists them and is checked again when the assignment is
// recorded: a user who became unfit in between is not assigned.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// Whether the group administers; the cursors are put back.
bool GroupeAdministration(uint32_t groupe);
// Not the supervisor nor the guest, not yet in the profile, and bearing the
// administrator mark when the group administers.
bool PeutRejoindreProfil(uint32_t utilisateur, uint32_t groupe, uint32_t profil);
// The users who may, in login order.
std::vector<uint32_t> UtilisateursAffectables(uint32_t groupe, uint32_t profil);
// Puts each user who still may into the group for the profile; answers how
// many were assigned.
int32_t AffecterUtilisateursAuProfil(const std::vector<uint32_t>& utilisateurs, uint32_t groupe, uint32_t profil);

}  // namespace vt

namespace vt {

// A user allowed on the current base: the supervisor, or a user assigned to
// the current profile.
bool UtilisateurAutoriseSurBase(uint32_t utilisateur);
// The logins the owner of items may take, in the users table's order: every
// user allowed on the base but the guest.
std::vector<std::string> LoginsProprietairesPossibles();

}  // namespace vt
