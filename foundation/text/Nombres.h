#pragma once
// Numbers as text, never through the C library's locale: on Unix the toolkit
// sets that locale from the environment when the application starts, after
// which printf writes "0,5" and strtod stops at a ".". A number a planner
// types may use "," or "."; a number written into a file follows its format
// (a "."); a number shown to the planner follows the program's own French
// convention (SeparateurDecimalAffiche), whatever the environment.

#include <string>
#include <string_view>

namespace vt {

// The decimal separator of every number the program shows or prints.
inline constexpr char SeparateurDecimalAffiche = ',';

// General notation with at most `chiffres` significant digits (as "%.15G"):
// "." as separator, the exponent written "E" without "+" nor leading zeros
// ("1E20", "1.5E-7").
std::string NombreGeneral(long double valeur, int chiffres = 15);

// Fixed notation with `decimales` decimals and the given separator.
std::string NombreFixe(double valeur, int decimales, char separateur = '.');

// A number shown to the planner: fixed notation with the program's separator.
inline std::string NombreAffiche(double valeur, int decimales) {
  return NombreFixe(valeur, decimales, SeparateurDecimalAffiche);
}

// Reads the whole text as a decimal number, with "," or "." as separator, an
// optional sign and exponent. False for an empty text, any other character
// (blanks included), two separators, or a value that is not finite.
bool LireNombreDecimal(std::string_view texte, double& valeur);

}  // namespace vt
