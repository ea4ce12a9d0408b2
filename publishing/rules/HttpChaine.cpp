/*
 * Converts settings values to text and back through static functions that share no state. The
 * writers build fixed forms with padding or one character per element. The readers differ on bad
 * input: TexteEnEntier falls back to 0, while HexaEnTexte returns false.
 */
#include "publishing/rules/HttpChaine.h"

#include <charconv>
#include <cstdio>

#include "data/fichiers/TableFichiersExternes.h"

namespace vt {

// The width includes the minus sign: -5 at width 4 pads "5" to three digits and gives "-005". A
// longer number is not cut.
std::string THttpChaine::EntierEnTexte(int64_t valeur, int32_t largeur) {
  std::string t = std::to_string(valeur < 0 ? -valeur : valeur);
  const size_t voulu = size_t(largeur > 0 ? largeur : 0) - (valeur < 0 && largeur > 0 ? 1 : 0);
  if (t.size() < voulu) t.insert(0, voulu - t.size(), '0');
  return valeur < 0 ? "-" + t : t;
}

int64_t THttpChaine::TexteEnEntier(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  int64_t v = 0;
  // The end pointer must reach the end of the text, so "12a" gives 0, as does a number too large
  // for 64 bits.
  const auto [p, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  return ec == std::errc() && p == texte.data() + texte.size() ? v : 0;
}

std::string THttpChaine::CouleurEnTexte(uint32_t couleur) {
  char t[8];
  // Red is the low byte: 0x00112233 gives "#332211".
  std::snprintf(t, sizeof t, "#%02X%02X%02X", couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
  return t;
}

std::string THttpChaine::DomaineEnTexte(const TypeDomaineHebdomadaire& domaine) {
  std::string t;
  for (int k = 1; k <= 52; ++k) t += domaine.Contient(k) ? '1' : '0';
  return t;
}

std::string THttpChaine::EnsembleEnTexte(const std::bitset<88>& ensemble, int32_t nombre) {
  // The bound of 88 keeps test() from throwing outside the set.
  std::string t;
  // Character k (from 1) for element k, as week k of a domain.
  for (int32_t k = 1; k <= nombre && k < 88; ++k) t += ensemble.test(size_t(k)) ? '1' : '0';
  return t;
}

std::string THttpChaine::OctetEnHexa(uint8_t octet) {
  char t[3];
  std::snprintf(t, sizeof t, "%02X", octet);
  return t;
}

// Use the text only on true: on false it may hold the characters decoded so far. Lower-case digits
// are accepted here, unlike in EstHexa.
bool THttpChaine::HexaEnTexte(std::string_view hexa, std::string& texte) {
  texte.clear();
  if (hexa.size() % 2) return false;
  for (size_t i = 0; i < hexa.size(); i += 2) {
    unsigned v = 0;
    const auto [p, ec] = std::from_chars(hexa.data() + i, hexa.data() + i + 2, v, 16);
    // The pointer test refuses a pair such as "4G", where reading stops after one digit.
    if (ec != std::errc() || p != hexa.data() + i + 2) return false;
    texte += char(v);
  }
  return true;
}

bool THttpChaine::EstHexa(std::string_view texte) {
  if (texte.size() % 2) return false;
  for (char c : texte)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::string THttpChaine::EmpreinteMD5(TStream& flux) { return ChecksumFlux(flux); }

}  // namespace vt
