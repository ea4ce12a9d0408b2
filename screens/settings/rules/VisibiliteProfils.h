#pragma once
// The visibility entry that goes with each profile (and user) of the users
// base: made with the profile, removed with it, so that the items a profile
// owns are shown or hidden by default as the connected user chose.

#include <cstdint>

#include "data/visibilite/SupPreferenceVisibilite.h"

namespace vt {

// Adds the entry of kind `genre` (PV_Groupe for a profile, PV_Utilisateur
// for a user) for that record of the profiles or users table; false when the
// record cannot be read or already has one.
bool CreerVisibiliteProfil(uint8_t genre, uint32_t article, bool visible);
// While a base is loaded: removes the entry of the profile (or user) under
// the users base's cursor; true when one was removed.
bool SupprimerVisibiliteProfil(uint8_t genre);
// What a new profile starts as: shown when the connected user has no
// profile of his own for the current configuration.
bool VisibiliteNouveauProfil();

}  // namespace vt
