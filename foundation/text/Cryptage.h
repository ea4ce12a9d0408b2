#pragma once
// Scrambling of short secrets that the program must store and read back (mail
// settings and the like). The data is XORed with the keystream of our own
// generator, keyed by 4 bytes stored in front of it; scrambling twice with the
// same key gives the data back. It keeps secrets out of plain sight in stored
// settings; it is not encryption, and passwords that only need checking are
// kept as salted digests instead.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

class TSuitePseudoAleatoire {
 public:
  // Length of the generator's table.
  static constexpr unsigned Longueur = 37;

  // A generator keyed with the given bytes.
  TSuitePseudoAleatoire(const uint8_t* cle, size_t longueurCle) noexcept;
  // The next keystream word.
  uint16_t Suivant() noexcept;

 private:
  uint16_t Melanger(uint16_t& x, uint16_t& y, uint16_t& compteur) noexcept;

  uint16_t a_, b_, c_, d_;
  uint16_t compteur_ = 0;
  uint16_t compteurIndex_ = 1;
  uint16_t table_[Longueur];
};

// Scrambles (or restores) the taille - longueurCle bytes after the key, in
// place, keyed by the first longueurCle bytes. An odd last byte is left as it
// is; without impairPermis an odd data length raises ERangeError.
void CrypterTampon(void* tampon, size_t taille, size_t longueurCle, bool impairPermis);

// Fills the taille bytes with a fresh 4-byte key and the scrambled text (its
// Windows-1252 bytes, cut to taille - 4, zero-padded).
void CrypterChaine(std::string_view texte, void* tampon, size_t taille);
// The text held in a buffer made by CrypterChaine, up to its first zero byte.
std::string DecrypterChaine(const void* tampon, size_t taille);
// -1, 0 or 1: the texts of two scrambled buffers compared without case.
int8_t ComparerTamponsCryptes(const void* tampon1, const void* tampon2, size_t taille);

// Two upper-case hexadecimal characters per byte, high half first.
std::string EnHexa(const void* octets, size_t n);
// Reads exactly 2n upper-case hexadecimal characters into n bytes; on failure
// answers false and leaves the buffer as it was.
bool DepuisHexa(std::string_view texte, void* tampon, size_t n);
// The same, raising EConvertError on failure.
void DepuisHexaOuErreur(std::string_view texte, void* tampon, size_t n);

}  // namespace vt
