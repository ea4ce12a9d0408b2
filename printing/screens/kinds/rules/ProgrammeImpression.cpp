/*
 * Computes page breaks by comparing each programme's teacher with the one before, and assembles
 * list titles from their parts.
 */
#include "printing/screens/kinds/rules/ProgrammeImpression.h"

namespace vt::impprogramme {

std::vector<bool> NouvellesPages(const std::vector<uint32_t>& enseignants, TSautsDePage sauts) {
  std::vector<bool> nouvelles(enseignants.size(), false);
  for (size_t i = 0; i < enseignants.size(); ++i) {
    const bool changement = i > 0 && enseignants[i] != enseignants[i - 1];
    // Teachers 4, 4, 7 give false, false, true with apresEnseignant alone. With both flags every
    // entry is true, the first included; apresProgramme alone changes nothing.
    nouvelles[i] = (changement && sauts.apresEnseignant) || (sauts.apresProgramme && sauts.apresEnseignant);
  }
  return nouvelles;
}

std::string TitreProgramme(const std::string& enseignant, const std::string& programme,
                           const std::string& enseignantsLies, const std::string& matiere, bool suite,
                           const std::string& texteSuite) {
  std::string t = enseignant + " - " + programme;
  // If either part is empty the whole bracket is left out.
  if (!enseignantsLies.empty() && !matiere.empty()) t += " [" + enseignantsLies + " - " + matiere + "]";
  if (suite) t += " " + texteSuite;
  return t;
}

}  // namespace vt::impprogramme
