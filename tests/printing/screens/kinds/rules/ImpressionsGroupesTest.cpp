// Group prints' page layouts: components continued under a repeated title,
// students one list per group (kept on one page when it fits) or one list
// for all, and the widths of their columns.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ImpressionsGroupes.h"

namespace vt::impgroupes {
namespace {

TGroupeParties Groupe(uint32_t n, int composantes) {
  TGroupeParties g{n, "G" + std::to_string(n), "occ", {}};
  for (int i = 0; i < composantes; ++i) g.Composantes.push_back({"C" + std::to_string(i), std::to_string(i)});
  return g;
}

std::string Genres(const std::vector<TLignePartie>& l) {
  std::string s;
  for (const auto& x : l) s += char('0' + x.Genre);
  return s;
}

TEST(ImpressionsGroupes, PartiesAvecSuitesEtSansComposante) {
  // 5 lines a page: a group of 6 components runs over two pages under its
  // title repeated with the continuation mark; a group without components
  // prints its title and the "none" line.
  const auto l = LignesParties({Groupe(1, 6), Groupe(2, 0)}, 5, false, "(suite)");
  EXPECT_EQ(Genres(l), "01222" "01222" "03");
  EXPECT_EQ(l[5].Libelle, "G1 (suite)");
  EXPECT_EQ(l[10].Groupe, 2u);
  // One group per page: every group starts a page.
  const auto p = LignesParties({Groupe(1, 1), Groupe(2, 1)}, 5, true, "(suite)");
  EXPECT_EQ(Genres(p), "01244" "01244");
  // Fewer than two lines left: the next title goes to the next page.
  const auto r = LignesParties({Groupe(1, 2), Groupe(2, 0)}, 5, false, "(suite)");
  EXPECT_EQ(Genres(r), "0122" "4" "03");
  const auto r2 = LignesParties({Groupe(1, 1), Groupe(2, 0)}, 5, false, "(suite)");
  EXPECT_EQ(Genres(r2), "012" "4" "4" "03");
}

std::string Genres(const std::vector<TLigneEleves>& l) {
  std::string s;
  for (const auto& x : l) s += char('0' + x.Genre);
  return s;
}

TListeGroupe Liste(uint32_t n, std::vector<std::string> noms) {
  TListeGroupe g{1, n, "Groupe" + std::to_string(n), {}};
  uint32_t numero = n * 100;
  for (auto& nom : noms) g.Eleves.push_back({numero++, nom, {}});
  return g;
}

TEST(ImpressionsGroupes, ElevesParGroupeEtPourTous) {
  const std::vector<TListeGroupe> listes{Liste(1, {"B", "A"}), Liste(2, {}), Liste(3, {"D", "C", "E"})};
  // 8 lines a page, one list per page off: the second list (6 lines) fits a
  // page but not the 2 lines left after the first (5) and its blank: new page.
  const auto l = LignesEleves(listes, 8, true, false, "suite");
  EXPECT_EQ(Genres(l), "10233" "0" "00" "102333");
  EXPECT_EQ(l[0].Titre, "Groupe1  (2)");
  EXPECT_EQ(l[3].Eleve->Nom, "A");  // by name
  EXPECT_EQ(l[8].Ressource, 3u);
  // A list longer than a page runs on under "title - suite".
  const auto longue = LignesEleves({Liste(1, {"a", "b", "c", "d", "e", "f"})}, 5, true, false, "suite");
  EXPECT_EQ(Genres(longue), "10233" "10233" "10233");
  EXPECT_EQ(longue[5].Titre, "Groupe1  (6) - suite");
  // One list per page.
  EXPECT_EQ(Genres(LignesEleves({Liste(1, {"a"}), Liste(2, {"b"})}, 6, true, true, "s")), "102300" "1023");
  // One list for all: every student once, by name, one headings row.
  std::vector<TListeGroupe> doublon{Liste(1, {"Z", "M"}), Liste(1, {"Z"})};
  const auto tous = LignesEleves(doublon, 3, false, false, "s");
  EXPECT_EQ(Genres(tous), "233");
  EXPECT_EQ(tous[1].Eleve->Nom, "M");
}

TEST(ImpressionsGroupes, LargeursDesColonnes) {
  EXPECT_EQ(UniteColonnesEleves(1900, true, true, true, true), 1900 / 12);
  EXPECT_EQ(UniteColonnesEleves(1900, false, false, false, false), 1900 / 7);
  EXPECT_EQ(LargeursParties(300, 100, 1000), std::make_pair(300, 100));  // never widened
  EXPECT_EQ(LargeursParties(1500, 500, 1000), std::make_pair(750, 250));
}

}  // namespace
}  // namespace vt::impgroupes
