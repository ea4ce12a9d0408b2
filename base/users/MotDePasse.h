#pragma once
// The password of a user as the users file keeps it: 16 bytes that can never
// give the password back, a random 4-byte salt and the first 12 bytes of a
// PBKDF2-HMAC-SHA256 digest of the password. Passwords keep their rules:
// letter case does not count (they are upper-cased first) and only their
// first 12 characters count.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vt {

#pragma pack(push, 1)
struct TypeMotDePasseCrypte {
  uint8_t sel[4] = {};
  uint8_t empreinte[12] = {};
};
#pragma pack(pop)
static_assert(sizeof(TypeMotDePasseCrypte) == 16);

// The digest of the text under a fresh salt.
TypeMotDePasseCrypte MotDePasseCrypteDeChaine(std::string_view texte);
// Whether the text typed is that password (digests compared in constant time).
bool MotDePasseCrypteVerifier(const TypeMotDePasseCrypte& motDePasse, std::string_view texte);
// A password that older records kept scrambled (a field of any length):
// restored, the marker older versions stored for "no password" read as the
// empty password, then digested.
TypeMotDePasseCrypte MotDePasseCrypteDeAncienFormat(const void* champ, size_t taille);
// The same from the scrambled form without that marker.
TypeMotDePasseCrypte MotDePasseCrypteDeCrypte(const void* champ, size_t taille);

}  // namespace vt
