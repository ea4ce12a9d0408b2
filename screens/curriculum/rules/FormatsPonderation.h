#pragma once
// The texts of a weighting. A weighting's value is what one weighted hour is
// worth in tenths of a second: 36000 is a factor of 1, 54000 of 3/2.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupAffPonderationFormatHMSD, "%dh%.2dmn%.2d,%ds")
VT_TEXTE(SupAffPonderationFormatHMS, "%dh%.2dmn%.2ds")
VT_TEXTE(SupAffPonderationFormatH, "%dh")
VT_TEXTE(SupAffPonderationFormatHM, "%dh%.2d")

inline constexpr uint32_t ValeurUnite = 36000;
// The largest value the entry accepts: a factor of 10.
inline constexpr uint32_t ValeurPonderationMaximale = 360000;

// The mark of a decimal text that is not exact (the horizontal ellipsis).
inline constexpr const char* MarqueValeurApprochee = "\xE2\x80\xA6";

// The reduced fraction of a value over 36000 (divided by 2, 3 and 5, the
// prime factors of 36000, while both allow it).
struct TFractionPonderation {
  uint32_t Numerateur = 0;
  uint32_t Denominateur = 1;
  friend bool operator==(const TFractionPonderation&, const TFractionPonderation&) = default;
};
TFractionPonderation ReduirePonderation(uint32_t valeur);

// Codes 1 to 10 (0 the default format, 11 and above empty).
std::string FormaterPonderation(uint32_t valeur, uint8_t format);
// The format a caller's 0 stands for (6 at start): the user's choice, kept
// with the per-user parameters (saved and read with them).
uint8_t& FormatPonderationParDefaut();
// The decimal separator of the texts: the program's own setting, never the
// machine's locale (',' at start).
char& SeparateurDecimalPonderation();

// The value of a typed fraction: numerator × 36000 div denominator in 64
// bits; a result beyond 32 bits is reported as one more than the largest
// value the entry accepts, so that it is refused as too large. A zero
// denominator answers false.
bool ValeurDeFraction(uint64_t numerateur, uint64_t denominateur, uint32_t& valeur);
// The value of a typed decimal ('.' or the separator), × 36000 rounded to
// the nearest, halves to even; false for a text that is not a number.
bool ValeurDeDecimal(const std::string& texte, uint32_t& valeur);

}  // namespace vt
