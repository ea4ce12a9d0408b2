#pragma once
// Windows-1252 <-> UTF-8, at the boundary of stored and transmitted layouts.

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// Each byte of a Windows-1252 text as UTF-8. The five bytes 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so that every byte string reads back unchanged.
std::string Cp1252VersUtf8(std::string_view octets);

// UTF-8 as Windows-1252 bytes; a character 1252 cannot hold becomes '?', as
// does a malformed UTF-8 sequence.
std::string Utf8VersCp1252(std::string_view texte);

// Decodes one code point at position i (advanced); U+FFFD for a malformed
// sequence, which consumes one byte.
char32_t LireCodePoint(std::string_view texte, size_t& i) noexcept;
void AjouterCodePoint(std::string& sortie, char32_t cp);

}  // namespace vt
