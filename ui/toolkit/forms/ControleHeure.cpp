#include "ui/toolkit/forms/ControleHeure.h"

namespace vt {

bool HeureValide(std::string& texte) {
  if (texte.size() != 5 || (texte[2] != 'h' && texte[2] != 'H')) return false;
  std::string t = texte;
  auto blanc = [](char c) { return c == ' ' || c == '_'; };
  auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  if (blanc(t[0]) && blanc(t[1]) && blanc(t[3]) && blanc(t[4])) {
    texte.clear();
    return true;
  }
  // "8 h.." : the hour digit goes to the units.
  if (chiffre(t[0]) && blanc(t[1])) {
    t[1] = t[0];
    t[0] = '0';
  }
  for (size_t i : {0u, 1u, 3u, 4u})
    if (blanc(t[i])) t[i] = '0';
  for (size_t i : {0u, 1u, 3u, 4u})
    if (!chiffre(t[i])) return false;
  const int heures = (t[0] - '0') * 10 + (t[1] - '0');
  // The hour is bounded as a whole: "30h00" would pass a check digit by digit.
  if (heures > 23 || t[3] > '5') return false;
  t[2] = 'h';
  texte = t;
  return true;
}

}  // namespace vt
