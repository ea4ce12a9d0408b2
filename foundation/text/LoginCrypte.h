#pragma once
// The login of a user as records keep it: 36 bytes scrambled by the keystream
// of Cryptage.h (4 key bytes, then at most 32 characters), so that logins
// stay out of plain sight in the users file and in the records that name
// their owner. Scrambling the same login twice gives different bytes, so two
// logins compare through their clear texts, never byte by byte only.
//
// What the value types need of the users table (a login's user number, a
// user's login, whether a number is a user) goes through hooks that the users
// module installs: this layer cannot reach the table itself. Until they are
// installed there is no user.

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// Upper case as the program's code page has it: the Latin letters of
// Windows-1252 with their accented forms (é → É, œ → Œ, ÿ → Ÿ); ß and every
// character outside that page stay as they are.
std::string EnMajuscules(std::string_view texte);
// The text without the spaces and control characters at both ends.
std::string SansBlancsAutour(std::string_view texte);

#pragma pack(push, 1)
struct TypeLoginCrypte {
  static constexpr unsigned Taille = 36;
  uint8_t octets[Taille] = {};
};
#pragma pack(pop)
static_assert(sizeof(TypeLoginCrypte) == 36);

// The text trimmed, upper-cased and scrambled (cut to 32 characters).
TypeLoginCrypte LoginCrypteDeChaine(std::string_view texte);
// The clear text. An all-zero field (a record never filled) is the empty login.
std::string LoginCrypteVersChaine(const TypeLoginCrypte& login);
bool LoginCrypteEstVide(const TypeLoginCrypte& login);
// 72 upper-case hexadecimal characters, two per byte, high digit first.
std::string LoginCrypteVersHexadecimal(const TypeLoginCrypte& login);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless the text is
// exactly 72 hexadecimal digits.
TypeLoginCrypte LoginCrypteDeHexadecimal(std::string_view texte);
// 0 for identical bytes; otherwise the clear texts compared without case.
int32_t LoginCrypteComparer(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
inline bool LoginCrypteEgal(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  return LoginCrypteComparer(a, b) == 0;
}
// The same as a key comparison of record indexes (the width is ignored).
int32_t ComparerLoginsCryptes(const void* a, const void* b, uint32_t longueur = 36);

// The users table, as the value types reach it ------------------------------

struct TypeAccesUtilisateurs {
  // The number of the user with that login; 0 for an empty or unknown login.
  uint32_t (*NumeroDeLogin)(const TypeLoginCrypte& login) = nullptr;
  // The login of that user; the empty login for 0 or an unknown number.
  TypeLoginCrypte (*LoginDeNumero)(uint32_t numero) = nullptr;
  // False for 0.
  bool (*Existe)(uint32_t numero) = nullptr;
};
// Installed by the users module; a default value puts "no user" back.
void InstallerAccesUtilisateurs(const TypeAccesUtilisateurs& acces);

// Each answers through the installed hooks; with none, there is no user.
// The users table's cursor is left where it was.
uint32_t NumeroUtilisateurDeLogin(const TypeLoginCrypte& login);
TypeLoginCrypte LoginDeNumeroUtilisateur(uint32_t numero);
bool UtilisateurExiste(uint32_t numero);

}  // namespace vt
