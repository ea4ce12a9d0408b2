/*
 * Turns a typed login into its scrambled record form and back, and compares and looks up such
 * logins. Text is normalised before scrambling, so spaces around it and case are gone from what is
 * stored. Comparison and the emptiness test go back to the clear text. User lookups pass through
 * one shared set of hooks, each tested before it is called.
 */
#include "foundation/text/LoginCrypte.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Cryptage.h"

namespace vt {

namespace {

// Initialised at compile time, so a lookup made during the construction of other static objects
// finds null hooks, not garbage.
constinit TypeAccesUtilisateurs accesUtilisateurs{};

char32_t Majuscule(char32_t c) noexcept {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // In this block the capital lies 0x20 lower: é (E9) gives É (C9). ÿ (FF) is left to the switch
  // because its capital lies outside the block.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à .. þ, not ÷
  switch (c) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return c;
  }
}

// Without the cast, where char is signed, the bytes of accented UTF-8 letters would be negative
// and pass for blanks.
bool EstBlanc(char c) noexcept { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string EnMajuscules(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) AjouterCodePoint(resultat, Majuscule(LireCodePoint(texte, i)));
  return resultat;
}

std::string SansBlancsAutour(std::string_view texte) {
  auto debut = std::find_if_not(texte.begin(), texte.end(), EstBlanc);
  // The backward search stops at debut, so a text made of blanks alone gives an empty range
  // instead of crossing it.
  auto fin = std::find_if_not(texte.rbegin(), std::string_view::reverse_iterator(debut), EstBlanc).base();
  return std::string(debut, fin);
}

TypeLoginCrypte LoginCrypteDeChaine(std::string_view texte) {
  TypeLoginCrypte login;
  CrypterChaine(EnMajuscules(SansBlancsAutour(texte)), login.octets, TypeLoginCrypte::Taille);
  return login;
}

bool LoginCrypteEstVide(const TypeLoginCrypte& login) {
  return LoginCrypteVersChaine(login).empty();
}

std::string LoginCrypteVersChaine(const TypeLoginCrypte& login) {
  if (std::all_of(std::begin(login.octets), std::end(login.octets), [](uint8_t o) { return o == 0; })) return {};
  return DecrypterChaine(login.octets, TypeLoginCrypte::Taille);
}

std::string LoginCrypteVersHexadecimal(const TypeLoginCrypte& login) {
  return EnHexa(login.octets, TypeLoginCrypte::Taille);
}

TypeLoginCrypte LoginCrypteDeHexadecimal(std::string_view texte) {
  TypeLoginCrypte login;
  DepuisHexaOuErreur(texte, login.octets, TypeLoginCrypte::Taille);
  return login;
}

int32_t LoginCrypteComparer(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  // Identical bytes spare two decryptions; different bytes prove nothing, since the same login can
  // be scrambled in several ways.
  if (std::equal(std::begin(a.octets), std::end(a.octets), b.octets)) return 0;
  return ComparerTexteSansCasse(LoginCrypteVersChaine(a), LoginCrypteVersChaine(b));
}

int32_t ComparerLoginsCryptes(const void* a, const void* b, uint32_t) {
  TypeLoginCrypte la, lb;
  std::memcpy(la.octets, a, TypeLoginCrypte::Taille);
  std::memcpy(lb.octets, b, TypeLoginCrypte::Taille);
  return LoginCrypteComparer(la, lb);
}

void InstallerAccesUtilisateurs(const TypeAccesUtilisateurs& acces) { accesUtilisateurs = acces; }

uint32_t NumeroUtilisateurDeLogin(const TypeLoginCrypte& login) {
  return accesUtilisateurs.NumeroDeLogin ? accesUtilisateurs.NumeroDeLogin(login) : 0;
}

TypeLoginCrypte LoginDeNumeroUtilisateur(uint32_t numero) {
  return accesUtilisateurs.LoginDeNumero ? accesUtilisateurs.LoginDeNumero(numero) : LoginCrypteDeChaine("");
}

bool UtilisateurExiste(uint32_t numero) {
  // Zero is refused here, before the hook is asked.
  return numero != 0 && accesUtilisateurs.Existe && accesUtilisateurs.Existe(numero);
}

}  // namespace vt
