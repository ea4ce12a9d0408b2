/*
 * Joins the parts of a print key with full stops and splits a key back into its non-empty parts.
 */
#include "printing/rules/ClesImpression.h"

namespace vt {

std::string ConstruireCle(const std::vector<std::string>& parties) {
  std::string cle;
  for (size_t i = 0; i < parties.size(); ++i) {
    if (i == 0) {
      cle = parties[0];
    } else if (!parties[i].empty()) {
      cle += '.';
      cle += parties[i];
    }
  }
  return cle;
}

std::vector<std::string> DecouperCle(const std::string& cle) {
  std::vector<std::string> parties;
  size_t debut = 0;
  // Runs one past the end so that the last part is also stored.
  for (size_t i = 0; i <= cle.size(); ++i)
    if (i == cle.size() || cle[i] == '.') {
      if (i > debut) parties.push_back(cle.substr(debut, i - debut));
      debut = i + 1;
    }
  return parties;
}

}  // namespace vt
