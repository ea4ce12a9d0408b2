/*
 * Turns a typed password into a salted digest and checks typed text against a stored one. Creation
 * and checking both go through Deriver, which normalises the text first, so they cannot disagree
 * on case or length. The conversions of scrambled fields recover the clear text, then take the
 * path of a new password, fresh salt included.
 */
#include "base/users/MotDePasse.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "foundation/text/Cp1252.h"
#include "foundation/text/Cryptage.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

namespace {

// Fixed by the users section that holds the digests: changing it makes every
// stored password unusable.
constexpr int Iterations = 100000;
constexpr size_t LongueurMaximale = 12;  // characters
// What older versions stored for an absent password.
constexpr std::string_view MarqueSansMotDePasse = "#MDP_ABSENT#";

// Upper case, then the first 12 characters, as UTF-8.
std::string Normaliser(std::string_view texte) {
  std::string majuscules = EnMajuscules(texte);
  size_t i = 0;
  // Each step moves i past one whole character, so the cut never splits a UTF-8 sequence: 13 "É"
  // become 12, which is 24 bytes.
  for (size_t n = 0; n < LongueurMaximale && i < majuscules.size(); ++n) LireCodePoint(majuscules, i);
  majuscules.resize(i);
  return majuscules;
}

void Deriver(std::string_view texte, const uint8_t (&sel)[4], uint8_t (&empreinte)[12]) {
  const std::string normal = Normaliser(texte);
  if (PKCS5_PBKDF2_HMAC(normal.data(), int(normal.size()), sel, sizeof sel, Iterations, EVP_sha256(),
                        int(sizeof empreinte), empreinte) != 1)
    throw std::runtime_error("PBKDF2");
}

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop resumes
// after the bytes already received.
void SelAleatoire(uint8_t (&sel)[4]) {
  size_t lus = 0;
  while (lus < sizeof sel) {
    ssize_t n = getrandom(sel + lus, sizeof sel - lus, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    lus += size_t(n);
  }
}

}  // namespace

// The same text gives different bytes at each call, so stored values must be compared through
// MotDePasseCrypteVerifier.
TypeMotDePasseCrypte MotDePasseCrypteDeChaine(std::string_view texte) {
  TypeMotDePasseCrypte motDePasse;
  SelAleatoire(motDePasse.sel);
  Deriver(texte, motDePasse.sel, motDePasse.empreinte);
  return motDePasse;
}

bool MotDePasseCrypteVerifier(const TypeMotDePasseCrypte& motDePasse, std::string_view texte) {
  uint8_t empreinte[12];
  Deriver(texte, motDePasse.sel, empreinte);
  return CRYPTO_memcmp(empreinte, motDePasse.empreinte, sizeof empreinte) == 0;
}

TypeMotDePasseCrypte MotDePasseCrypteDeCrypte(const void* champ, size_t taille) {
  return MotDePasseCrypteDeChaine(DecrypterChaine(champ, taille));
}

TypeMotDePasseCrypte MotDePasseCrypteDeAncienFormat(const void* champ, size_t taille) {
  std::string clair = DecrypterChaine(champ, taille);
  // Must precede the digest, after which the marker could no longer be recognised.
  if (clair == MarqueSansMotDePasse) clair.clear();
  return MotDePasseCrypteDeChaine(clair);
}

}  // namespace vt
