#pragma once
// The users that can still join a profile, picked in the selection dialog
// next to the calling list; validation puts each chosen user in the group
// for the profile.

#include <cstdint>

#include "foundation/text/Textes.h"

class QWidget;

namespace vt {

VT_TEXTE(EcranSelectionEcrSelecUtilisateurs, "Utilisateurs")
VT_TEXTE(EcranSelectionAffectationImpossible, "Affectation impossible")
VT_TEXTE(EcranSelectionAucunAdministrateurDisponible,
         "Aucun utilisateur autorisé à être administrateur n'est disponible pour ce profil.")
VT_TEXTE(EcranSelectionAucunUtilisateurDisponible, "Aucun utilisateur n'est disponible pour ce profil.")

// When nobody can join, a message says so (after the kind of the group) and
// the answer is false. True when the user validated; the users chosen are then in `groupe` for
// `profil`.
bool SelectionnerUtilisateurs(const QWidget* listeAppelante, uint32_t groupe, uint32_t profil);

}  // namespace vt
