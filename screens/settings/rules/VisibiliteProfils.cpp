#include "screens/settings/rules/VisibiliteProfils.h"

#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"

namespace vt {

namespace {
// Whether the profile or user under the cursor has an entry; the entries'
// cursor is left where it was.
bool EntreeCourante(uint8_t genre) {
  TPositionXi position(XiPreferenceVisibilite);
  return ChercherPreferenceCourante(genre);
}
}  // namespace

bool CreerVisibiliteProfil(uint8_t genre, uint32_t article, bool visible) {
  return AjouterPreference(genre, article, visible);
}

bool SupprimerVisibiliteProfil(uint8_t genre) {
  if (!XiPreferenceVisibilite || !EntreeCourante(genre)) return false;
  SupprimerPreference(genre);
  return !EntreeCourante(genre);
}

bool VisibiliteNouveauProfil() {
  TPositionXi groupes(XiGroupesUtilisateurs);
  return !ChercherGroupeUtilisateur(NumeroUtilisateurCourant(), NumeroProfilCourant());
}

}  // namespace vt
