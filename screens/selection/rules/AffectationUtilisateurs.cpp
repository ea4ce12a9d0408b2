/*
 * Lookups here move two global cursors, XiUtilisateurs and XiGroupesUtilisateurs, and the tests
 * then read the record under them. The public tests and listings therefore hold a TGardeCurseurs,
 * while the internal helpers move or read the cursors and leave restoring to their caller. Listing
 * and assigning both go through PeutRejoindreCourant, so they apply one rule.
 */
#include "screens/selection/rules/AffectationUtilisateurs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/users/Utilisateurs.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

namespace {

// The users and groups cursors are put back whatever is looked up.
class TGardeCurseurs {
 public:
  // Keeps record numbers, not pointers; 0 stands for a cursor that is null or on number 0.
  TGardeCurseurs()
      : utilisateur_(XiUtilisateurs ? XiUtilisateurs->Numero : 0),
        groupe_(XiGroupesUtilisateurs ? XiGroupesUtilisateurs->Numero : 0) {}
  // Restores by a new lookup. A cursor remembered as 0 is left where the last lookup put it.
  ~TGardeCurseurs() {
    if (utilisateur_) ChercherUtilisateur(utilisateur_);
    if (groupe_) ChercherGroupeUtilisateursParNumero(groupe_);
  }

 private:
  uint32_t utilisateur_, groupe_;
};

// Judges the user under the cursor, so the caller must have placed it. The record is copied first,
// and the login is compared in its decoded form.
bool PeutRejoindreCourant(uint32_t groupe, uint32_t profil, bool groupeAdministration) {
  const TypeUtilisateur u = *XiUtilisateurs;
  const std::string login = LoginCrypteVersChaine(u.Login);
  if (login == LoginSuperviseur || login == LoginInvite) return false;
  if (groupeAdministration && !u.AdministrateurPotentiel) return false;
  (void)groupe;
  return !ChercherGroupeUtilisateur(u.Numero, profil);
}

// EstGroupeAdministration takes no argument and depends on the lookup just before it. A group that
// is not found counts as not administering.
bool GroupeAdministrationSousCurseur(uint32_t groupe) {
  return ChercherGroupeUtilisateursParNumero(groupe) && EstGroupeAdministration();
}

}  // namespace

bool GroupeAdministration(uint32_t groupe) {
  TGardeCurseurs garde;
  return GroupeAdministrationSousCurseur(groupe);
}

bool PeutRejoindreProfil(uint32_t utilisateur, uint32_t groupe, uint32_t profil) {
  TGardeCurseurs garde;
  const bool administration = GroupeAdministrationSousCurseur(groupe);
  return ChercherUtilisateur(utilisateur) && PeutRejoindreCourant(groupe, profil, administration);
}

std::vector<uint32_t> UtilisateursAffectables(uint32_t groupe, uint32_t profil) {
  TGardeCurseurs garde;
  const bool administration = GroupeAdministrationSousCurseur(groupe);
  std::vector<std::pair<std::string, uint32_t>> trouves;
  ParcourirUtilisateurs([&] {
    if (PeutRejoindreCourant(groupe, profil, administration))
      trouves.emplace_back(LoginCrypteVersChaine(XiUtilisateurs->Login), XiUtilisateurs->Numero);
    return false;
  });
  // Pairs sort by login, then by number when logins are equal.
  std::sort(trouves.begin(), trouves.end());
  std::vector<uint32_t> numeros;
  for (const auto& t : trouves) numeros.push_back(t.second);
  return numeros;
}

int32_t AffecterUtilisateursAuProfil(const std::vector<uint32_t>& utilisateurs, uint32_t groupe, uint32_t profil) {
  int32_t n = 0;
  // The rule is tested again just before each assignment, so a number listed twice is refused the
  // second time once the first has put the user in the profile.
  for (uint32_t u : utilisateurs)
    if (PeutRejoindreProfil(u, groupe, profil) && AffecterUtilisateur(u, groupe, profil)) ++n;
  return n;
}

}  // namespace vt

namespace vt {

bool UtilisateurAutoriseSurBase(uint32_t utilisateur) {
  TGardeCurseurs garde;
  if (!ChercherUtilisateur(utilisateur)) return false;
  // The supervisor passes before the profile is looked at, so needs no assignment to it.
  if (LoginCrypteVersChaine(XiUtilisateurs->Login) == LoginSuperviseur) return true;
  return ChercherGroupeUtilisateur(utilisateur, NumeroProfilCourant());
}

std::vector<std::string> LoginsProprietairesPossibles() {
  // Numbers are gathered first and examined after the walk, because UtilisateurAutoriseSurBase
  // moves the very cursor the walk is reading.
  std::vector<uint32_t> numeros;
  {
    TGardeCurseurs garde;
    ParcourirUtilisateurs([&] {
      if (LoginCrypteVersChaine(XiUtilisateurs->Login) != LoginInvite) numeros.push_back(uint32_t{XiUtilisateurs->Numero});
      return false;
    });
  }
  std::vector<std::string> logins;
  TGardeCurseurs garde;
  for (uint32_t n : numeros)
    if (UtilisateurAutoriseSurBase(n) && ChercherUtilisateur(n))
      logins.push_back(LoginCrypteVersChaine(XiUtilisateurs->Login));
  return logins;
}

}  // namespace vt
