#pragma once
// Key comparisons for record stores and indexes. Every callback takes the
// addresses of one key in two records and the key's width in bytes, and
// answers -1, 0 or 1; the width is ignored by the fixed-size keys. Keys are
// read byte-wise, so they may sit at any offset of a packed record.

#include <cstdint>
#include <string_view>

namespace vt {

using TFonctionComparaisonCle = int32_t (*)(const void* a, const void* b, uint32_t longueur);

// Byte strings of the given width, bytes unsigned, the first difference deciding.
int32_t ComparerOctets(const void* a, const void* b, uint32_t longueur) noexcept;
int32_t ComparerOctetsDecroissant(const void* a, const void* b, uint32_t longueur) noexcept;

// Short strings (a length byte, then Windows-1252 characters) without regard
// to case, in the program's own collation. With a width, the length byte is
// bounded by the characters the key holds (width - 1); 0 trusts the length byte.
int32_t ComparerChainesCourtesSansCasse(const void* a, const void* b, uint32_t longueur = 0) noexcept;
// UTF-8 texts without regard to case.
int32_t ComparerChainesSansCasse(std::string_view a, std::string_view b) noexcept;

int32_t ComparerByte(const void* a, const void* b, uint32_t longueur = 1) noexcept;
int32_t ComparerByteDecroissant(const void* a, const void* b, uint32_t longueur = 1) noexcept;
int32_t ComparerCardinal(const void* a, const void* b, uint32_t longueur = 4) noexcept;
int32_t ComparerCardinalDecroissant(const void* a, const void* b, uint32_t longueur = 4) noexcept;
int32_t ComparerInteger(const void* a, const void* b, uint32_t longueur = 4) noexcept;

// Arrays of 32-bit unsigned numbers or of doubles, the width in bytes, element
// by element. Doubles equal within the default tolerance compare equal.
int32_t ComparerTableauxCardinal(const void* a, const void* b, uint32_t longueur) noexcept;
int32_t ComparerTableauxDouble(const void* a, const void* b, uint32_t longueur) noexcept;

// Dates (TDateTime) by year and month only.
int32_t ComparerMoisDates(const void* a, const void* b, uint32_t longueur = 8) noexcept;
// Week domains (7 bytes): the first week held by only one of them decides, and
// the domain that holds it comes first.
int32_t ComparerDomaines(const void* a, const void* b, uint32_t longueur = 7) noexcept;

}  // namespace vt
