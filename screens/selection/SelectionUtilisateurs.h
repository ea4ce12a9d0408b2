#pragma once
// The users that can still join a profile, picked in the selection dialog
// next to the calling list; validation puts each chosen user in the group
// for the profile.

#include <cstdint>

#include "foundation/text/Textes.h"

class QWidget;

namespace vt {

VT_TEXTE(EcranSelectionEcrSelecUtilisateurs, "Utilisateurs")
VT_TEXTE(EcranSelectionAucunUtilisateur, "Aucun utilisateur ne peut être ajouté à ce profil.")

// True when the user validated; the users chosen are then in `groupe` for
// `profil`.
bool SelectionnerUtilisateurs(const QWidget* listeAppelante, uint32_t groupe, uint32_t profil);

}  // namespace vt
