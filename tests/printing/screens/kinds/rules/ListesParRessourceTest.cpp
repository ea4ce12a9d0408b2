// The rows of the students of diplomas and of the teaching teams: lists
// kept on a page when they fit, headings again on a following page, pages
// completed as asked, empty lists printing nothing.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ListesParRessource.h"

namespace vt::listesressources {
namespace {

template <class L>
std::string Genres(const std::vector<L>& lignes) {
  std::string s;
  for (const auto& l : lignes) s += char('0' + l.Genre);
  return s;
}

TEST(ListesParRessource, ElevesParDiplome) {
  // Two students, none, three; pages of 8 rows: the third list (6 rows)
  // does not fit in the 2 rows left and starts a page; no blank row after
  // the last list.
  EXPECT_EQ(Genres(LignesEleves({2, 0, 3}, true, false, 8)), "10233" "000" "10" "2333");
  // One a page.
  EXPECT_EQ(Genres(LignesEleves({2, 3}, true, true, 6)), "102330" "102333");
  // One list for all: no heading.
  EXPECT_EQ(Genres(LignesEleves({5}, false, false, 4)), "233333");
}

TEST(ListesParRessource, ElevesSurPlusieursPages) {
  // Longer than a page: not moved; heading and titles again on the next page.
  const auto l = LignesEleves({6}, true, false, 5);
  EXPECT_EQ(Genres(l), "10233" "12333" "123");
  EXPECT_TRUE(l[5].Suite);
  EXPECT_EQ(l[7].Eleve, 2);
}

TEST(ListesParRessource, EquipesParRessourceEtPourToutes) {
  // Two headings' lines, three entries; pages of 10.
  const std::vector<TListeEquipe> listes{{2, 3, 1}, {1, 0, 1}, {1, 2, 1}};
  EXPECT_EQ(Genres(LignesEquipe(listes, true, false, 10)), "00312223" "33" "031223");
  // One a page.
  EXPECT_EQ(Genres(LignesEquipe({{1, 2, 1}}, true, true, 6)), "031223");
  // For all: three resources, two entries: the third row is a filler.
  const auto tous = LignesEquipe({{1, 2, 3}}, false, false, 20);
  EXPECT_EQ(Genres(tous), "0312223");
  EXPECT_FALSE(tous[5].Affichee);
  EXPECT_TRUE(tous[4].Affichee);
}

TEST(ListesParRessource, EquipeSurPlusieursPages) {
  const auto l = LignesEquipe({{1, 6, 1}}, true, false, 5);
  // Heading and titles again at the page's top while entries remain.
  EXPECT_EQ(Genres(l), "03122" "01222" "012" "3");
  EXPECT_TRUE(l[5].Suite);
}

// The team's columns: a quarter, a quarter and a twentieth of the width,
// grown to 1.2 x (text + margins), scaled down together past the width.
TEST(ListesParRessource, LargeursEquipe) {
  struct Cas {
    double largeur;
    std::array<double, 3> textes;
    bool duree;
    std::array<double, 3> attendu;
  } cas[] = {
      {200, {10, 10, 2}, true, {50, 50, 10}},
      {200, {60, 10, 20}, true, {74.4, 50, 26.4}},
      {200, {10, 10, 2}, false, {50, 50, 0}},
      // 120 + 120 + 12 = 252 over 200: every column scaled by 200 / 252.
      {200, {98, 98, 8}, true, {120 * 200 / 252.0, 120 * 200 / 252.0, 12 * 200 / 252.0}},
  };
  for (const Cas& c : cas) {
    const auto l = LargeursColonnesEquipe(c.largeur, c.textes, 1, c.duree);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(l[i], c.attendu[i], 1e-9) << c.textes[0] << " " << i;
  }
}

TEST(ListesParRessource, UnitesDesColonnesEleves) {
  // Per diploma, TD and options: 2 + 1 + 2 + 2.
  EXPECT_EQ(UnitesColonnesEleves(true, true, true, false).Total(), 7);
  const TUnitesColonnesEleves tous = UnitesColonnesEleves(false, false, false, true);
  EXPECT_EQ(tous.Diplomes, 2);
  EXPECT_EQ(tous.Email, 3);
  EXPECT_EQ(tous.Total(), 8);
}

}  // namespace
}  // namespace vt::listesressources
