/*
 * Scrambles short texts into fixed-size buffers, restores and compares them, and converts bytes to
 * and from hexadecimal. A buffer holds a 4-byte key, then the data XORed with the words that
 * TSuitePseudoAleatoire derives from that key. CrypterTampon leaves the key untouched, so running
 * it again restores the data; CrypterChaine and DecrypterChaine both rely on this. The order of
 * the generator's steps is part of the stored format.
 */
#include "foundation/text/Cryptage.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/MethodesMathematique.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Cryptage_RS_TaillePaire, "La mémoire tampon de cryptage doit être de taille paire")
VT_TEXTE(Cryptage_RS_HexaIncorrect, "Valeur héxadécimale incorrecte")

namespace {

// The generator's constants. Every stored secret depends on them: changing one
// makes every scrambled setting unreadable.
constexpr uint16_t InitialA = 0x4A3F, InitialB = 0x91C2, InitialC = 0x2D75, InitialD = 0xE61B;
constexpr uint16_t Redemarrage = 0xFFF0;
constexpr size_t LongueurCle = 4;

constexpr char Chiffres[] = "0123456789ABCDEF";

// Lower-case digits give -1 as well, so DepuisHexa refuses "4a" but reads "4A" as 0x4A.
int ValeurHexa(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TSuitePseudoAleatoire::TSuitePseudoAleatoire(const uint8_t* cle, size_t longueurCle) noexcept
    : a_(InitialA), b_(InitialB), c_(InitialC), d_(InitialD) {
  // Each key byte goes through four mixes that also advance compteur_. With a 4-byte key the
  // counter reaches 16 here and 53 once the 37 table words are filled, and Suivant carries on from
  // there.
  for (size_t i = 0; i < longueurCle; ++i) {
    const uint16_t o = cle[i];
    a_ = uint16_t(Melanger(a_, c_, compteur_) + o);
    b_ = uint16_t(o + Melanger(a_, d_, compteur_));
    c_ = uint16_t(o + Melanger(b_, c_, compteur_));
    d_ = uint16_t(o + Melanger(b_, d_, compteur_));
  }
  for (uint16_t& mot : table_) mot = Melanger(a_, c_, compteur_);
}

// Adds both words and the counter modulo 65536, swaps the two bytes, then shifts the pair along.
// With x = 0x0102, y = 0x0304 and a counter of 1, the sum 0x0407 becomes 0x0704; x is then 0x0304
// and y 0x0704.
uint16_t TSuitePseudoAleatoire::Melanger(uint16_t& x, uint16_t& y, uint16_t& compteur) noexcept {
  uint16_t s = uint16_t(x + y + compteur);
  ++compteur;
  s = uint16_t((s << 8) | (s >> 8));
  x = y;
  y = s;
  return s;
}

uint16_t TSuitePseudoAleatoire::Suivant() noexcept {
  if (compteur_ == Redemarrage) compteur_ = 0;
  // The b_, d_ pair picks the place and the a_, c_ pair refills it, each with its own counter. The
  // word is taken out before its place is refilled.
  const unsigned position = Melanger(b_, d_, compteurIndex_) % Longueur;
  const uint16_t mot = table_[position];
  table_[position] = Melanger(a_, c_, compteur_);
  return mot;
}

void CrypterTampon(void* tampon, size_t taille, size_t longueurCle, bool impairPermis) {
  if (taille <= longueurCle) return;
  auto* octets = static_cast<uint8_t*>(tampon);
  const size_t longueurDonnees = taille - longueurCle;
  // Checked before any byte changes, so a refused buffer is left intact.
  if (!impairPermis && longueurDonnees % 2 != 0) throw ERangeError(Cryptage_RS_TaillePaire);
  if (longueurDonnees < 2) return;
  TSuitePseudoAleatoire suite(octets, longueurCle);
  // Clearing the low bit rounds down to whole words: 7 data bytes give 6 scrambled ones.
  for (uint8_t *p = octets + longueurCle, *fin = p + (longueurDonnees & ~size_t(1)); p != fin; p += 2) {
    const uint16_t mot = suite.Suivant();
    // The low half goes to the first byte explicitly, so the result doesn't depend on the
    // machine's byte order.
    p[0] = uint8_t(p[0] ^ (mot & 0xFF));
    p[1] = uint8_t(p[1] ^ (mot >> 8));
  }
}

void CrypterChaine(std::string_view texte, void* tampon, size_t taille) {
  auto* octets = static_cast<uint8_t*>(tampon);
  std::memset(octets, 0, taille);
  // Without room for the key the buffer stays all zeros; DecrypterChaine reads it as an empty
  // text.
  if (taille < LongueurCle) return;
  // A fresh key each time, so that equal secrets are stored differently.
  static thread_local uint32_t compteur = 0;
  uint32_t graine[2] = {
      uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count()),
      ++compteur};
  uint8_t entree[8];
  for (int i = 0; i < 4; ++i) {
    entree[i] = uint8_t(graine[0] >> (8 * i));
    entree[4 + i] = uint8_t(graine[1] >> (8 * i));
  }
  const uint32_t cle = TMethodesMathematique::Crc32(entree, sizeof entree);
  for (size_t i = 0; i < LongueurCle; ++i) octets[i] = uint8_t(cle >> (8 * i));
  const std::string stocke = Utf8VersCp1252(texte);
  // A text that fills the data area has no closing zero. The padding of a shorter one is scrambled
  // along with it.
  std::memcpy(octets + LongueurCle, stocke.data(), std::min(stocke.size(), taille - LongueurCle));
  CrypterTampon(octets, taille, LongueurCle, true);
}

std::string DecrypterChaine(const void* tampon, size_t taille) {
  if (taille <= LongueurCle) return {};
  // Restoring works in place, so it is done on a copy and the caller's buffer stays scrambled.
  std::vector<uint8_t> copie(static_cast<const uint8_t*>(tampon), static_cast<const uint8_t*>(tampon) + taille);
  CrypterTampon(copie.data(), taille, LongueurCle, true);
  std::string_view donnees(reinterpret_cast<const char*>(copie.data()) + LongueurCle, taille - LongueurCle);
  return Cp1252VersUtf8(donnees.substr(0, donnees.find('\0')));
}

int8_t ComparerTamponsCryptes(const void* tampon1, const void* tampon2, size_t taille) {
  // Equal bytes settle it at once, but different bytes prove nothing: the same text under two keys
  // differs, so both are restored.
  if (tampon1 == tampon2 || std::memcmp(tampon1, tampon2, taille) == 0) return 0;
  return ComparerTexteSansCasse(DecrypterChaine(tampon1, taille), DecrypterChaine(tampon2, taille));
}

std::string EnHexa(const void* octets, size_t n) {
  auto* p = static_cast<const uint8_t*>(octets);
  std::string texte;
  texte.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    texte += Chiffres[p[i] >> 4];
    texte += Chiffres[p[i] & 0xF];
  }
  return texte;
}

bool DepuisHexa(std::string_view texte, void* tampon, size_t n) {
  if (texte.size() != 2 * n) return false;
  // Decoded aside first, so a bad digit halfway leaves the caller's buffer unchanged.
  std::vector<uint8_t> lus(n);
  for (size_t i = 0; i < n; ++i) {
    int haut = ValeurHexa(texte[2 * i]), bas = ValeurHexa(texte[2 * i + 1]);
    if (haut < 0 || bas < 0) return false;
    lus[i] = uint8_t(haut << 4 | bas);
  }
  if (n) std::memcpy(tampon, lus.data(), n);
  return true;
}

void DepuisHexaOuErreur(std::string_view texte, void* tampon, size_t n) {
  if (!DepuisHexa(texte, tampon, n)) throw EConvertError(Cryptage_RS_HexaIncorrect);
}

}  // namespace vt
