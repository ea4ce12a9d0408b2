#pragma once
// The collation of texts compared without case: one fixed order of our own,
// the same on every machine whatever its locale.
//
// Letters compare by their base letter first (e, é, è, ê, E all share one
// primary weight; œ and æ weigh as "oe" and "ae", ß as "ss"); only when the
// base letters are equal do accents decide (unaccented first). Case never
// decides. Other characters compare by code point.

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// -1, 0 or 1.
int8_t ComparerTexteSansCasse(std::string_view a, std::string_view b) noexcept;
inline bool TextesEgauxSansCasse(std::string_view a, std::string_view b) noexcept {
  return ComparerTexteSansCasse(a, b) == 0;
}
// A key of the text for hashing: two texts compare equal without case
// exactly when their keys are equal (the same base letters with the same
// accents, one after the other).
std::string CleSansCasse(std::string_view texte);

}  // namespace vt
