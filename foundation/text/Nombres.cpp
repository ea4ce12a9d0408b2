/*
 * Turns numbers into text and back through to_chars and from_chars, which ignore the locale, then
 * adapts their output and input to the forms wanted here.
 */
#include "foundation/text/Nombres.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vt {

std::string NombreGeneral(long double valeur, int chiffres) {
  char tampon[128];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general,
                                           std::clamp(chiffres, 1, 60));
  std::string texte(tampon, erreur == std::errc() ? fin : tampon);
  for (char& c : texte) c = char(std::toupper(static_cast<unsigned char>(c)));
  const size_t e = texte.find('E');
  if (e == std::string::npos) return texte;
  std::string exposant = texte.substr(e + 1);
  const bool negatif = !exposant.empty() && exposant[0] == '-';
  exposant.erase(0, exposant.find_first_not_of("+-"));
  // to_chars gives at least two exponent digits: "1.5e-07" leaves "07" here, cut to "7". The bound
  // size() - 1 keeps the last digit when all are zeros.
  exposant.erase(0, std::min(exposant.find_first_not_of('0'), exposant.size() - 1));
  return texte.substr(0, e) + "E" + (negatif ? "-" : "") + exposant;
}

std::string NombreFixe(double valeur, int decimales, char separateur) {
  // The largest double has 309 digits before the point; with the sign, the point and at most 60
  // decimals it takes 371 characters, so it fits.
  char tampon[400];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed,
                                           std::clamp(decimales, 0, 60));
  std::string texte(tampon, erreur == std::errc() ? fin : tampon);
  if (separateur != '.') std::replace(texte.begin(), texte.end(), '.', separateur);
  return texte;
}

bool LireNombreDecimal(std::string_view texte, double& valeur) {
  std::string t(texte);
  std::replace(t.begin(), t.end(), ',', '.');
  // from_chars reads "inf", "nan" and hexadecimal digits: none of them is a
  // number a planner or a file gives here.
  if (t.empty() || t.find_first_not_of("0123456789.+-eE") != std::string::npos ||
      std::count(t.begin(), t.end(), '.') > 1)
    return false;
  const char* debut = t.data();
  const char* fin = t.data() + t.size();
  // from_chars refuses a leading "+", so it is skipped here; a second sign is turned down, or
  // "+-5" would read as -5.
  if (*debut == '+') {
    ++debut;
    if (debut == fin || *debut == '+' || *debut == '-') return false;
  }
  double v = 0;
  const auto [lu, erreur] = std::from_chars(debut, fin, v);
  // lu must reach the end, which turns down "1-2"; valeur is written only on success.
  if (erreur != std::errc() || lu != fin || !std::isfinite(v)) return false;
  valeur = v;
  return true;
}

}  // namespace vt
