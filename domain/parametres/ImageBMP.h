#pragma once
// Pictures in the BMP file format, kept as their bytes: the logo of the
// establishment header travels and is stored so. Only the headers are read
// here (sizes and consistency); the printing layer decodes the pixels.

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

struct TypeEnteteBMP {
  uint32_t largeur = 0;
  uint32_t hauteur = 0;
  uint16_t bitsParPixel = 0;
};

// Reads the file and picture headers; false for bytes that are not a whole
// BMP picture: wrong signature, headers past the bytes, an unknown header
// size, no pixels, a depth other than 1, 4, 8, 16, 24 or 32 bits, or (for
// an uncompressed picture) pixel rows past the bytes.
bool LireEnteteBMP(std::string_view octets, TypeEnteteBMP& entete);

// An empty picture: the file headers of a picture of no pixels (what an
// empty bitmap saves), or no bytes at all.
bool EstBMPVide(std::string_view octets);

// The program's own logo: a small 24-bit picture twice as wide as high.
const std::string& LogoParDefautBMP();

// A blank 24-bit picture of that size (tests and placeholders).
std::string CreerBMP(uint32_t largeur, uint32_t hauteur, uint32_t couleur);

}  // namespace vt
