#pragma once
// Windows-1252 <-> UTF-8, at the boundary of stored and transmitted layouts.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

// Each byte of a Windows-1252 text as UTF-8. The five bytes 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so that every byte string reads back unchanged.
std::string Cp1252VersUtf8(std::string_view octets);

// UTF-8 as Windows-1252 bytes; a character 1252 cannot hold becomes '?', as
// does a malformed UTF-8 sequence.
std::string Utf8VersCp1252(std::string_view texte);

// Whether Windows-1252 holds the character.
bool TientEn1252(char32_t cp) noexcept;
// The first character of a UTF-8 text that Windows-1252 cannot hold (U+FFFD
// for a malformed sequence), 0 when it holds them all.
char32_t PremierHors1252(std::string_view texte) noexcept;
// What stands for a character Windows-1252 cannot hold when a text must be
// kept: its letter without the accent (ł by l, Ł by L), a dash, a quote or
// a blank like it, else '?'.
char RemplacantHors1252(char32_t cp) noexcept;
// The text with each such character replaced; each character replaced, with
// what replaced it, listed once in `remplaces` when given.
std::string RemplacerHors1252(std::string_view texte, std::vector<std::pair<char32_t, char>>* remplaces = nullptr);
// A character as a message names it: between guillemets, then its code
// ("« ł » (U+0142)"), so that one hard to see is still told.
std::string NommerCaractere(char32_t cp);

// Decodes one code point at position i (advanced); U+FFFD for a malformed
// sequence, which consumes one byte.
char32_t LireCodePoint(std::string_view texte, size_t& i) noexcept;
void AjouterCodePoint(std::string& sortie, char32_t cp);

}  // namespace vt
