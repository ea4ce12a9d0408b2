#pragma once
// The current user's visibility preferences: for each user group, and for
// the supervisor, whether the subjects and resources they own are shown by
// default. A private store of the unit, saved in the per-user stream, not a
// table of the base.

#include <cstdint>
#include <functional>

#include "data/visibilite/BlocVisibilite.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

enum : uint8_t { PV_Groupe = 0, PV_Utilisateur = 1 };

#pragma pack(push, 1)
// Also its form in the per-user stream.
struct TypePreferenceVisibilite {
  uint8_t Genre;  // PV_Groupe or PV_Utilisateur
  uint8_t Zero1[3];
  uint32_t Numero;  // the group's or the user's Numero
  uint8_t Affiche;
  uint8_t Zero2[3];
};
#pragma pack(pop)
static_assert(sizeof(TypePreferenceVisibilite) == 12);

// Reading drops the entries of a group or user no longer in the users base,
// and of another kind.
VT_ROUTINES_STOCK_VISIBILITE(XiPreferenceVisibilite, CreerPreferencesVisibilite, DetruirePreferencesVisibilite,
                             Preference, LirePreferencesVisibilite, EcrirePreferencesVisibilite)
// The group (PV_Groupe) or user (PV_Utilisateur) of that record number of
// the users base; false when it cannot be read or already has an entry.
bool AjouterPreference(uint8_t genre, uint32_t article, bool affiche);
// The entry of the group or user under the users base's cursor; when none,
// the entry that was current is read back.
bool ChercherPreferenceCourante(uint8_t genre);
bool ModifierPreferenceCourante(bool affiche);
bool SupprimerPreferenceCourante();
// While a base is loaded (the main window says so through the hook).
void SupprimerPreference(uint8_t genre);
void InstallerBaseChargee(std::function<bool()> chargee);
// Run once the per-user stream is read, the logged-in user being known.
void SynchroniserPreferencesVisibilite();
// The flag of the entry of that kind and Numero; false when there is none.
bool PreferenceAffichee(uint8_t genre, uint32_t numero);
// The first visibility flag of an item from its owner: shown when the owner
// is not a known user; the supervisor's own entry for him; otherwise the
// entry of his group for the current server profile (hidden without one).
bool VisibiliteInitialeDuProprietaire(TypeReferenceUtilisateur proprietaire);

}  // namespace vt
