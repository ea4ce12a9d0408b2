// The personalised subjects print's rows and lists: the personalised subject
// two diplomas share or not, the subjects left out, and the lists a run
// makes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "printing/screens/kinds/rules/MatieresPersoImpression.h"

namespace vt::impmatperso {
namespace {

// Diplomas 1 and 2; subjects 10 (renamed 100 by both), 20 (100 by 1, 200 by
// 2), 30 (101 by 1 only), 40 (none); 40 has no course with 2, 30 none with 1.
TSourceMatieresPerso Source() {
  static const std::map<std::pair<uint32_t, uint32_t>, uint32_t> persos{
      {{1, 10}, 100}, {{2, 10}, 100}, {{1, 20}, 100}, {{2, 20}, 200}, {{1, 30}, 101}};
  static const std::set<std::pair<uint32_t, uint32_t>> sansCours{{2, 40}, {1, 30}};
  TSourceMatieresPerso s;
  s.Matieres = {10, 20, 30, 40};
  s.Perso = [](uint32_t d, uint32_t m) {
    const auto i = persos.find({d, m});
    return i == persos.end() ? 0u : i->second;
  };
  s.AvecCours = [](uint32_t d, uint32_t m) { return !sansCours.contains({d, m}); };
  return s;
}

TEST(MatieresPersoImpression, PersoCommune) {
  EXPECT_EQ(PersoCommune({}), 0);
  EXPECT_EQ(PersoCommune({7, 7}), 7);
  EXPECT_EQ(PersoCommune({0, 0}), 0);
  EXPECT_EQ(PersoCommune({7, 8}), kPlusieurs);
  EXPECT_EQ(PersoCommune({0, 7}), kPlusieurs);
}

TEST(MatieresPersoImpression, LignesSelonLesOptions) {
  using L = std::vector<std::pair<uint32_t, int64_t>>;
  struct Cas {
    std::vector<uint32_t> diplomes;
    bool avecCours, uniquementPerso;
    L attendu;
  };
  const Cas cas[] = {
      // One list of both: 20 differs, 30 is renamed by one only.
      {{1, 2}, false, false, {{10, 100}, {20, kPlusieurs}, {30, kPlusieurs}, {40, 0}}},
      // Each diploma its own.
      {{2}, false, false, {{10, 100}, {20, 200}, {30, 0}, {40, 0}}},
      // Only personalised: the subjects without any leave, "several" stays.
      {{1, 2}, false, true, {{10, 100}, {20, kPlusieurs}, {30, kPlusieurs}}},
      // Only with courses: 30 counts for 2 alone, 40 for 1 alone.
      {{1, 2}, true, false, {{10, 100}, {20, kPlusieurs}, {30, 0}, {40, 0}}},
      {{2}, true, false, {{10, 100}, {20, 200}, {30, 0}}},
      {{1, 2}, true, true, {{10, 100}, {20, kPlusieurs}}},
  };
  for (const Cas& c : cas) {
    L obtenu;
    for (const TLigneMatierePerso& l : LignesMatieresPerso(Source(), c.diplomes, c.avecCours, c.uniquementPerso))
      obtenu.push_back({l.Matiere, l.Perso});
    EXPECT_EQ(obtenu, c.attendu) << c.diplomes.size() << c.avecCours << c.uniquementPerso;
  }
}

TEST(MatieresPersoImpression, ListesDuTirage) {
  struct Cas {
    bool parDiplome, document, parPage;
    size_t listes;
    bool finDePage;
  };
  const Cas cas[] = {
      {false, false, false, 1, false}, {false, false, true, 1, false},  // the page box needs the list box
      {true, false, false, 3, false},  {true, false, true, 3, true},
      {false, true, false, 3, true},  // a document a diploma, without the box
  };
  for (const Cas& c : cas) {
    const auto l = ListesMatieresPerso({5, 6, 7}, c.parDiplome, c.document, c.parPage);
    ASSERT_EQ(l.size(), c.listes) << c.parDiplome << c.document << c.parPage;
    EXPECT_EQ(l.front().FinDePage, c.finDePage);
    if (c.listes == 1) EXPECT_EQ(l.front().Diplomes, (std::vector<uint32_t>{5, 6, 7}));
    else EXPECT_EQ(l[1].Diplomes, (std::vector<uint32_t>{6}));
  }
  // Lists are made even without any diploma row to print.
  EXPECT_EQ(ListesMatieresPerso({}, false, false, false).size(), 1u);
}

}  // namespace
}  // namespace vt::impmatperso
