#include "printing/screens/kinds/rules/ProgrammeImpression.h"

namespace vt::impprogramme {

std::vector<bool> NouvellesPages(const std::vector<uint32_t>& enseignants, TSautsDePage sauts) {
  std::vector<bool> nouvelles(enseignants.size(), false);
  for (size_t i = 0; i < enseignants.size(); ++i) {
    const bool changement = i > 0 && enseignants[i] != enseignants[i - 1];
    nouvelles[i] = (changement && sauts.apresEnseignant) || (sauts.apresProgramme && sauts.apresEnseignant);
  }
  return nouvelles;
}

std::string TitreProgramme(const std::string& enseignant, const std::string& programme,
                           const std::string& enseignantsLies, const std::string& matiere, bool suite,
                           const std::string& texteSuite) {
  std::string t = enseignant + " - " + programme;
  if (!enseignantsLies.empty() && !matiere.empty()) t += " [" + enseignantsLies + " - " + matiere + "]";
  if (suite) t += " " + texteSuite;
  return t;
}

std::vector<std::string> NumerosSeances(const std::vector<int32_t>& seances) {
  std::vector<std::string> textes;
  int64_t k = 0;
  for (int32_t n : seances) {
    if (n == 1)
      textes.push_back(std::to_string(k + 1));
    else if (n == 2)
      textes.push_back(std::to_string(k + 1) + ", " + std::to_string(k + 2));
    else if (n > 2)
      textes.push_back(std::to_string(k + 1) + " - " + std::to_string(k + n));
    else
      textes.emplace_back();
    if (n > 0) k += n;
  }
  return textes;
}

}  // namespace vt::impprogramme
