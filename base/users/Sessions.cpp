/*
 * Holds the workstation's sessions, connected flag and connection mode in one in-memory state.
 * Opening a session looks the user up, derives the session kind from the group, then sets the mode
 * and the current user from it. The connected flag is separate: opening leaves it alone, and
 * DefinirUtilisateurConnecte sets it.
 */
#include "base/users/Sessions.h"

#include <map>
#include <string>

#include "base/users/Utilisateurs.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

struct TSession {
  uint32_t Utilisateur = 0;
  uint8_t Genre = 0;
};

struct TEtatSessions {
  bool connecte = false;
  uint8_t mode = MC_Modification;
  // std::less<> allows a search by string_view without building a string.
  std::map<std::string, TSession, std::less<>> sessions;
};

VT_INSTANCE_STATIQUE(Etat, TEtatSessions)

}  // namespace

bool UtilisateurConnecte() { return Etat().connecte; }
void DefinirUtilisateurConnecte(bool connecte) { Etat().connecte = connecte; }
uint8_t ModeConnexion() { return Etat().mode; }
void DefinirModeConnexion(uint8_t mode) { Etat().mode = mode; }
bool ModificationCoursPermise() {
  return ModeConnexion() != MC_Consultation && (NumeroUtilisateurCourant() == 0 || DroitModifierCours());
}

uint32_t UtilisateurDeLaSession(std::string_view cle) {
  const auto it = Etat().sessions.find(cle);
  return it == Etat().sessions.end() ? 0 : it->second.Utilisateur;
}

uint8_t GenreDeLaSession(std::string_view cle) {
  const auto it = Etat().sessions.find(cle);
  return it == Etat().sessions.end() ? 0 : it->second.Genre;
}

void SupprimerSession(std::string_view cle) {
  const auto it = Etat().sessions.find(cle);
  if (it != Etat().sessions.end()) Etat().sessions.erase(it);
}

bool UtilisateurAUnProfil(uint32_t utilisateur, uint32_t profil) {
  if (!ChercherUtilisateur(utilisateur)) return false;
  // Both tests read the record under the users cursor, which the search above has just placed.
  if (EstSuperviseur() || EstInvite()) return true;
  return ChercherGroupeUtilisateur(utilisateur, profil);
}

uint8_t OuvrirSessionUtilisateur(uint32_t utilisateur, uint32_t profil) {
  // Removed before the user is checked: an unknown user leaves no session, while the mode and
  // current user stay as they were.
  SupprimerSession(CleMachine);
  if (!ChercherUtilisateur(utilisateur)) return 0;
  const TypeLoginCrypte login = XiUtilisateurs->Login;
  // Without a group the user may only look.
  const bool modification = ChercherGroupeUtilisateurCourant(profil) &&
                            uint8_t(XiGroupesUtilisateurs->Genre) <
                                uint8_t(TypeGenreGroupeUtilisateurs::GG_Consultation);
  const uint8_t genre = modification ? GS_Modification : GS_Consultation;
  Etat().sessions[std::string(CleMachine)] = TSession{utilisateur, genre};
  Etat().mode = genre == GS_Modification ? MC_Modification : MC_Consultation;
  // This also advances the users generation, so rights cached for the previous user are worked out
  // again.
  DefinirUtilisateurCourant(login);
  return Etat().mode;
}

void FermerSessionUtilisateur() {
  SupprimerSession(CleMachine);
  Etat().connecte = false;
  // Back to the starting value, so a past consultation session does not keep blocking changes.
  Etat().mode = MC_Modification;
}

}  // namespace vt
