// The service prints: the groups broken by a page, the label columns'
// shared width, the rubric columns four to a page group and the pages
// block by block, each once per page group.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ServicesImprimes.h"

namespace vt::impservices {
namespace {

TEST(ServicesImprimes, SallesGroupesCoupesParLaPage) {
  // 3 lines a page: 0 1 2 | 3 3 3 | 3 2 3
  const auto l = LignesServiceSalle({0, 1, 2, 3, 3, 3, 3, 2, 3}, 3);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_TRUE(l[2].DernierDeLaPage);
  EXPECT_TRUE(l[3].ReprisePage);  // the page before ended on a level-2 row
  EXPECT_EQ(l[3].Suite, 1);
  EXPECT_EQ(l[5].Suite, 3);
  EXPECT_TRUE(l[6].ReprisePage);
  EXPECT_TRUE(l[6].DebutGroupe);
  EXPECT_EQ(l[6].Suite, 1);
  EXPECT_FALSE(l[7].ReprisePage);
  EXPECT_FALSE(l[7].DebutGroupe);  // a level-2 row starts its own group
  EXPECT_TRUE(l[8].DernierDeLaPage);
  // A page ending on a level-1 row restarts nothing.
  EXPECT_FALSE(LignesServiceSalle({1, 1, 2}, 1)[1].ReprisePage);
  EXPECT_TRUE(LignesServiceSalle({2, 3}, 1)[1].ReprisePage);
}

TEST(ServicesImprimes, SallesLibellesPartagent) {
  // Two of the five label columns printed: each weighs 5/2 of its width.
  const auto l = LargeursServiceSalle({{1, 260}, {3, 260}, {6, 200}}, 1000);
  const double s = 1 + 650 + 650 + 200;
  EXPECT_EQ(l, (std::vector<int32_t>{int32_t(1000 * 650 / s), int32_t(1000 * 650 / s), int32_t(1000 * 200 / s)}));
}

std::vector<TColonneSupplementaire> Colonnes(int n, uint32_t famille) {
  std::vector<TColonneSupplementaire> c;
  for (int i = 0; i < n; ++i) c.push_back({famille, "F/R" + std::to_string(i)});
  return c;
}

TEST(ServicesImprimes, ColonnesQuatreParGroupe) {
  struct Cas {
    int n;
    std::vector<int32_t> tailles;
  };
  for (const Cas& c : {Cas{9, {4, 4, 1}}, Cas{5, {4, 1}}, Cas{3, {3}}, Cas{0, {0}}, Cas{8, {4, 4}}})
    EXPECT_EQ(RepartirColonnes(Colonnes(c.n, 1)).Tailles, c.tailles) << c.n;
  // Places and the family's running index, restarting on each page group
  // and on each new family.
  auto cols = Colonnes(6, 1);
  cols[5].Famille = 2;
  const auto g = RepartirColonnes(cols);
  EXPECT_EQ(g.Colonnes[3].Groupe, 1);
  EXPECT_EQ(g.Colonnes[3].Place, 4);
  EXPECT_EQ(g.Colonnes[3].Rang, 3);
  EXPECT_EQ(g.Colonnes[4].Groupe, 2);
  EXPECT_EQ(g.Colonnes[4].Place, 1);
  EXPECT_EQ(g.Colonnes[4].Rang, 0);
  EXPECT_EQ(g.Colonnes[5].Rang, 0);
  EXPECT_EQ(GroupeDeLaPage(1, 2), 1);
  EXPECT_EQ(GroupeDeLaPage(2, 2), 2);
  EXPECT_EQ(GroupeDeLaPage(5, 2), 1);
  EXPECT_EQ(GroupeDeLaPage(3, 1), 1);
}

TEST(ServicesImprimes, PagesBlocParBlocEtBlancs) {
  // 100 lines, 40 a page, 2 groups: 1-40 g1, 1-40 g2, 41-80 g1, 41-80 g2,
  // 81-100 g1 + 20 blank, 81-100 g2 + 20 blank.
  const std::vector<int32_t> niveaux(100, 3);
  const auto l = LignesServiceDiplome(niveaux, 40, 2);
  ASSERT_EQ(l.size(), 240u);
  auto page = [&](size_t p) { return std::make_pair(l[40 * p].Ligne, l[40 * p].Groupe); };
  EXPECT_EQ(page(0), std::make_pair(0, 1));
  EXPECT_EQ(page(1), std::make_pair(0, 2));
  EXPECT_EQ(page(2), std::make_pair(40, 1));
  EXPECT_EQ(page(3), std::make_pair(40, 2));
  EXPECT_EQ(page(4), std::make_pair(80, 1));
  EXPECT_EQ(page(5), std::make_pair(80, 2));
  EXPECT_EQ(l[179].Ligne, 99);
  EXPECT_TRUE(l[179].DernierDuBloc);
  EXPECT_EQ(l[180].Ligne, -1);
  EXPECT_EQ(l[239].Ligne, -1);
  // A detail group broken by the page: written again at the next page's top.
  EXPECT_TRUE(l[40].DebutPage);
  EXPECT_EQ(l[40].Suite, 1);
  EXPECT_FALSE(l[41].DebutPage);
  // A multiple of the lines per page adds no blank row.
  EXPECT_EQ(LignesServiceDiplome(std::vector<int32_t>(80, 1), 40, 1).size(), 80u);
  EXPECT_TRUE(LignesServiceDiplome({}, 40, 3).empty());
}

}  // namespace
}  // namespace vt::impservices
