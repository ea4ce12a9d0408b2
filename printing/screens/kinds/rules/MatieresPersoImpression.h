#pragma once
// The personalised subjects print without widgets: which subjects a list of
// diplomas shows and the personalised subject they share, and how the
// diplomas are cut into lists.

#include <cstdint>
#include <functional>
#include <vector>

namespace vt::impmatperso {

// The diplomas of a list use different personalised subjects for it.
inline constexpr int64_t kPlusieurs = -1;

struct TLigneMatierePerso {
  uint32_t Matiere = 0;
  int64_t Perso = 0;  // the personalised subject, 0 none, kPlusieurs
};
struct TSourceMatieresPerso {
  // The subjects that may be listed, in name order.
  std::vector<uint32_t> Matieres;
  // The personalised subject of a subject for a diploma (0 none).
  std::function<uint32_t(uint32_t diplome, uint32_t matiere)> Perso;
  // The subject has a course with the diploma.
  std::function<bool(uint32_t diplome, uint32_t matiere)> AvecCours;
};
// The personalised subject the diplomas share: the one they all give, or
// kPlusieurs as soon as two differ (none against one differs too).
int64_t PersoCommune(const std::vector<uint32_t>& persos);
// The rows of a list: with `avecCoursUniquement`, only the subjects with a
// course of one of the diplomas, and only those diplomas count; with
// `uniquementPerso`, only the subjects with a personalised subject (or
// several).
std::vector<TLigneMatierePerso> LignesMatieresPerso(const TSourceMatieresPerso& source,
                                                    const std::vector<uint32_t>& diplomes, bool avecCoursUniquement,
                                                    bool uniquementPerso);

struct TListePrevue {
  std::vector<uint32_t> Diplomes;
  bool FinDePage = false;
};
// One list a diploma with one list per diploma or one document per
// resource, each ending its page with one document per resource or one
// list per page; otherwise one list of all the diplomas.
std::vector<TListePrevue> ListesMatieresPerso(const std::vector<uint32_t>& diplomes, bool uneListeParDiplome,
                                              bool unDocumentParRessource, bool uneListeParPage);

}  // namespace vt::impmatperso
