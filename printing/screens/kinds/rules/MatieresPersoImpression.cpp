/*
 * Collects, for each subject, what the source's callbacks answer for the diplomas, reduces the
 * answers to one value and filters on it. The cutting into lists is independent of this and
 * decides which diplomas are passed together.
 */
#include "printing/screens/kinds/rules/MatieresPersoImpression.h"

namespace vt::impmatperso {

int64_t PersoCommune(const std::vector<uint32_t>& persos) {
  if (persos.empty()) return 0;
  for (uint32_t p : persos)
    if (p != persos.front()) return kPlusieurs;
  return int64_t(persos.front());
}

std::vector<TLigneMatierePerso> LignesMatieresPerso(const TSourceMatieresPerso& source,
                                                    const std::vector<uint32_t>& diplomes, bool avecCoursUniquement,
                                                    bool uniquementPerso) {
  std::vector<TLigneMatierePerso> lignes;
  for (uint32_t m : source.Matieres) {
    std::vector<uint32_t> persos;
    for (uint32_t d : diplomes) {
      // An unset AvecCours counts as no course, so the filter then drops every subject.
      if (avecCoursUniquement && !(source.AvecCours && source.AvecCours(d, m))) continue;
      persos.push_back(source.Perso ? source.Perso(d, m) : 0);
    }
    if (avecCoursUniquement && persos.empty()) continue;
    const int64_t perso = PersoCommune(persos);
    // kPlusieurs is not 0, so a subject answered 0 and 5 by two diplomas stays listed.
    if (uniquementPerso && perso == 0) continue;
    lignes.push_back({m, perso});
  }
  return lignes;
}

std::vector<TListePrevue> ListesMatieresPerso(const std::vector<uint32_t>& diplomes, bool uneListeParDiplome,
                                              bool unDocumentParRessource, bool uneListeParPage) {
  // Without diplomas this still gives one empty list, whereas the loop below gives none.
  if (!uneListeParDiplome && !unDocumentParRessource) return {{diplomes, false}};
  std::vector<TListePrevue> listes;
  for (uint32_t d : diplomes) listes.push_back({{d}, unDocumentParRessource || uneListeParPage});
  return listes;
}

}  // namespace vt::impmatperso
