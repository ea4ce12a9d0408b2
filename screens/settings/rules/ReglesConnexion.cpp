/*
 * Decides the outcome of a login attempt and of a password change, with the dialogs reached
 * through callbacks. DemanderConnexion loops over Montrer and VerifierConnexion until a user is
 * accepted, the dialog is cancelled or the attempts run out. The functions share the cursor of the
 * users table: a successful search places the user there, and the code after it reads
 * XiUtilisateurs directly.
 */
#include "screens/settings/rules/ReglesConnexion.h"

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

namespace {

// An empty text counts as blank too, since the search finds nothing in it.
bool Vide(const std::string& texte) { return texte.find_first_not_of(" \t") == std::string::npos; }

bool ChercherParCode(const std::string& login) {
  return !Vide(login) && ChercherUtilisateurParLogin(LoginCrypteDeChaine(login));
}

}  // namespace

int32_t VerifierConnexion(const std::string& login, const std::string& motDePasse, bool sansControleProfil,
                          uint32_t profil, uint32_t& utilisateur) {
  utilisateur = 0;
  int32_t code = VLMP_LoginInconnu;
  if (!VerifierLoginMotDePasse(login, motDePasse, code))
    return code == VLMP_MotDePasseIncorrect ? RC_MotDePasseIncorrect : RC_LoginInconnu;
  // Needed after the password check to have the user under the cursor, where the number is read.
  if (!ChercherUtilisateurParLogin(LoginCrypteDeChaine(login))) return RC_LoginInconnu;
  const uint32_t numero = XiUtilisateurs->Numero;
  // A profile of 0 skips the group test, as sansControleProfil does.
  if (!sansControleProfil && profil != 0 && !UtilisateurAUnProfil(numero, profil)) return RC_SansProfil;
  utilisateur = numero;
  return RC_Accepte;
}

uint32_t DemanderConnexion(const TDemandeConnexion& demande) {
  int32_t restants = EssaisConnexion;
  while (restants > 0) {
    const TReponseConnexion reponse = demande.Montrer();
    if (!reponse.Ok) return 0;
    if (Vide(reponse.Login)) continue;
    uint32_t utilisateur = 0;
    const int32_t raison =
        VerifierConnexion(reponse.Login, reponse.MotDePasse, demande.SansControleProfil, demande.Profil, utilisateur);
    if (raison == RC_Accepte) {
      // The check left the user under the cursor.
      if (demande.Memoriser) {
        DefinirLoginPropose(LoginCrypteVersChaine(XiUtilisateurs->Login));
        DefinirUtilisateurCourant(XiUtilisateurs->Login);
        DefinirMotDePasseModifiableCourant(XiUtilisateurs->MotDePasseModifiable != 0);
      }
      return utilisateur;
    }
    if (demande.Echec) demande.Echec(raison);
    --restants;
  }
  return 0;
}

int32_t EtatChangementMotDePasse(const std::string& login, const std::string& ancien, const std::string& nouveau,
                                 const std::string& confirmation) {
  if (!ChercherParCode(login)) return 0;
  // A user who may not change his password stays at 1 even with the right current one, so 2 and 3
  // imply both conditions.
  if (!XiUtilisateurs->MotDePasseModifiable || !MotDePasseCrypteVerifier(XiUtilisateurs->MotDePasse, ancien))
    return 1;
  return confirmation == nouveau ? 3 : 2;
}

bool MotDePasseNonModifiable(const std::string& login) {
  return ChercherParCode(login) && !XiUtilisateurs->MotDePasseModifiable;
}

bool EnregistrerNouveauMotDePasse(const std::string& login, const std::string& nouveau) {
  if (!ChercherParCode(login)) return false;
  // Works on a copy of the record, changing the password alone. The current password is judged in
  // EtatChangementMotDePasse, not here.
  TypeUtilisateur u = *XiUtilisateurs;
  u.MotDePasse = MotDePasseCrypteDeChaine(nouveau);
  return ModifierUtilisateur(u);
}

}  // namespace vt
