#pragma once
// What the login and password dialogs decide, apart from their widgets: the
// attempts of a connection and the states of the change of one's own
// password. The dialogs only show and read their fields.

#include <cstdint>
#include <functional>
#include <string>

namespace vt {

// Why an attempt failed.
inline constexpr int32_t RC_Accepte = 0;
inline constexpr int32_t RC_MotDePasseIncorrect = 3;
inline constexpr int32_t RC_LoginInconnu = 4;
inline constexpr int32_t RC_SansProfil = 8;

// What the dialog answered once shown: Ok false for Cancel, Escape or the
// close button.
struct TReponseConnexion {
  bool Ok = false;
  std::string Login;
  std::string MotDePasse;
};

struct TDemandeConnexion {
  // Remember the user for the next dialog and make him the current user.
  bool Memoriser = true;
  // Accept a user without a group for the profile (confirmation use).
  bool SansControleProfil = false;
  // The server profile against which the group is looked up; 0: none.
  uint32_t Profil = 0;
  // Shows the dialog modally (it empties the password) and reads it.
  std::function<TReponseConnexion()> Montrer;
  // Shows the message of a failed attempt.
  std::function<void(int32_t raison)> Echec;
};

inline constexpr int32_t EssaisConnexion = 3;

// The reason of one attempt; the user checked is left under the cursor.
int32_t VerifierConnexion(const std::string& login, const std::string& motDePasse, bool sansControleProfil,
                          uint32_t profil, uint32_t& utilisateur);

// Up to three attempts; an empty code shows the dialog again without using
// one. Answers the recognised user's number, 0 on cancel or after three
// failures.
uint32_t DemanderConnexion(const TDemandeConnexion& demande);

// ---- Change of one's own password ----------------------------------------------

// 0: no user has the code; 1: the user exists; 2: the current password is
// right and he may change it; 3: the confirmation is exactly the new one.
int32_t EtatChangementMotDePasse(const std::string& login, const std::string& ancien, const std::string& nouveau,
                                 const std::string& confirmation);
// Whether the user with the code exists and may not change his password.
bool MotDePasseNonModifiable(const std::string& login);
// Stores the new password of the user with the code; false when none has it.
bool EnregistrerNouveauMotDePasse(const std::string& login, const std::string& nouveau);

}  // namespace vt
