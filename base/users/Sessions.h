#pragma once
// Who is connected on this workstation and how: the login dialog opens the
// session of the user it recognised, and every screen reads the connection
// mode to know whether it may change anything. Kept in memory only: this
// edition has one workstation, whose key is "1".

#include <cstdint>
#include <string_view>

namespace vt {

// The connection modes: the screens disable their editing inputs in consultation.
inline constexpr uint8_t MC_Modification = 1;
inline constexpr uint8_t MC_Consultation = 2;
// The kinds of session a profile asks for.
inline constexpr uint8_t GS_Modification = 3;
inline constexpr uint8_t GS_Consultation = 5;
inline constexpr std::string_view CleMachine = "1";

// True once a user is connected; false at start.
bool UtilisateurConnecte();
void DefinirUtilisateurConnecte(bool connecte);
// 1 at start.
uint8_t ModeConnexion();
void DefinirModeConnexion(uint8_t mode);
// Whether the courses may be changed here: not in a consultation session,
// nor by a logged-in user whose group lacks the right to modify them. With
// nobody logged in the program works for itself, and the mode alone speaks.
// Asked by whatever writes the courses past the course service, which
// checks it on its own.
bool ModificationCoursPermise();

// The session recorded for a workstation key; 0 when none.
uint32_t UtilisateurDeLaSession(std::string_view cle);
uint8_t GenreDeLaSession(std::string_view cle);
void SupprimerSession(std::string_view cle);

// Whether the user (by number) may log in against the server profile: the
// supervisor and the guest always may, anybody else needs an assignment.
bool UtilisateurAUnProfil(uint32_t utilisateur, uint32_t profil);

// Opens the session of the user on this workstation: the session of the
// workstation is removed, the user's group for the profile chooses the kind
// (administration and modification groups a modification session, any other
// or none a consultation one), the mode follows and the user becomes the
// current user. Answers the mode, 0 when the user is unknown.
uint8_t OuvrirSessionUtilisateur(uint32_t utilisateur, uint32_t profil);
// Logs the user out: no session, nobody connected, mode back to modification.
void FermerSessionUtilisateur();

}  // namespace vt
