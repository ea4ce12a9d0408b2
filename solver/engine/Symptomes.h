#pragma once
// The symptoms that a place diagnosis records, their set, and the masks that
// decide whether a place stays usable and how a blocked week is graded.

#include <cstdint>
#include <string>

#include "domain/placement/Diagnostics.h"

namespace vt {

// The 28 symptoms and their order are the placement diagnostics' own: the
// solver writes what the grid reads, so both share one definition.

// Bit n stands for the symptom of ordinal n; bits 28 to 31 stay clear.
using TypeSymptomes = uint32_t;

constexpr TypeSymptomes Symptome(TypeSymptome s) noexcept { return TypeSymptomes(1) << s; }
constexpr bool ContientSymptome(TypeSymptomes e, TypeSymptome s) noexcept { return (e & Symptome(s)) != 0; }

// Wishes only lower a place's value; every other symptom forbids the place.
inline constexpr TypeSymptomes SymptomesPlaceUtilisable = 0x601;
constexpr bool SymptomesUtilisables(TypeSymptomes e) noexcept { return (e & ~SymptomesPlaceUtilisable) == 0; }

// Groups that grade a blocked week: limits (2), occupation, sites and grid (3),
// public holiday (4).
inline constexpr TypeSymptomes SymptomesGroupeA = 0x0F033880;
inline constexpr TypeSymptomes SymptomesGroupeC = 0x00FC417E;
inline constexpr TypeSymptomes SymptomesGroupeB = 0x00008000;

// The value name of a symptom ("DOccupe"); empty beyond the last.
const char* NomSymptome(int ordinal) noexcept;
// The set in the usual notation: "[DOccupe,DHorsGrille]", "[]" when empty.
std::string TexteSymptomes(TypeSymptomes e);

}  // namespace vt
