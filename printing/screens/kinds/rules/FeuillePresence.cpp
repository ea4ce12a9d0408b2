/*
 * Builds the heading text of an attendance sheet and merges several student lists into one without
 * repeats; the two functions share nothing.
 */
#include "printing/screens/kinds/rules/FeuillePresence.h"

#include <algorithm>

namespace vt::feuillepresence {

std::string TexteEntete(const std::string& matiere, const std::string& jour, const std::string& dates,
                        const std::string& debut, const std::string& fin, const std::string& suite) {
  std::string t = matiere + " du " + jour + " " + dates + " de " + debut + " à " + fin;
  if (!suite.empty()) t += " " + suite;
  return t;
}

std::vector<uint32_t> ElevesUniques(const std::vector<std::vector<uint32_t>>& parRessource) {
  std::vector<uint32_t> v;
  for (const auto& r : parRessource) v.insert(v.end(), r.begin(), r.end());
  // Sorting has to come first, as std::unique drops only neighbouring equals: {7, 3} and {3} give
  // 3, 3, 7, then 3, 7.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

}  // namespace vt::feuillepresence
