/*
 * Checks how leaf rows carrying minutes per diploma, module, subject and typology become an
 * indented table with subtotals. The table tests pass hand-built leaves through
 * ConstruireTableApports with an order, a depth and a compatible-only flag, then compare the rows
 * as text. Folding is tested on the returned rows themselves, so each of those calls depends on
 * the visibility left by the one before. The last test covers merging periods and tick marks,
 * which needs no table.
 */
#include "screens/curriculum/rules/ApportsDiplomes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vt {
namespace {

// Ranks are the numbers themselves: diplomas 1-2, modules 5-6, subjects
// 10-11, typologies 20-21.
TRangsApports Rangs() {
  auto id = [](uint32_t n) { return int32_t(n); };
  return {id, id, id, id};
}

TLigneApportDiplome Feuille(uint32_t r, uint32_t m, uint32_t s, uint32_t t, int32_t minutes, bool incompatible = false) {
  TLigneApportDiplome l;
  l.Ressource = r;
  l.Module = m;
  l.Matiere = s;
  l.Typologie = t;
  l.Duree = minutes;
  l.Incompatible = incompatible;
  return l;
}

// "level r/m/s/t=minutes", a "." for a hidden row and "!" for an incompatible one.
std::vector<std::string> Vue(const std::vector<TLigneApportDiplome>& lignes) {
  std::vector<std::string> v;
  // Hidden rows are printed too, so an expected list fixes their position and totals as well as
  // their visibility.
  for (const TLigneApportDiplome& l : lignes)
    v.push_back(std::to_string(l.Niveau) + " " + std::to_string(l.Ressource) + "/" + std::to_string(l.Module) + "/" +
                std::to_string(l.Matiere) + "/" + std::to_string(l.Typologie) + "=" + std::to_string(l.Duree) +
                (l.Visible ? "" : ".") + (l.Incompatible ? "!" : ""));
  return v;
}

// The third leaf has module 0, meaning none. Diploma 1 adds up to 60 + 30 + 45 = 135, while
// subject 10 spans both diplomas: 60 + 30 + 60 = 150.
const std::vector<TLigneApportDiplome> Feuilles = {
    Feuille(1, 5, 10, 20, 60), Feuille(1, 5, 10, 21, 30), Feuille(1, 0, 11, 20, 45), Feuille(2, 5, 10, 20, 60)};

TEST(ApportsDiplomes, ByDiplomaWithModules) {
  const auto lignes = ConstruireTableApports(Feuilles, {OrdreCumulApports(1, true), 3, false}, Rangs());
  // Diploma > module > subject, leaves by typology; no module sorts last.
  EXPECT_EQ(Vue(lignes), (std::vector<std::string>{"0 1/0/0/0=135", "1 1/5/0/0=90", "2 1/5/10/0=90", "3 1/5/10/20=60",
                                                   "3 1/5/10/21=30", "1 1/0/0/0=45", "2 1/0/11/0=45",
                                                   "3 1/0/11/20=45", "0 2/0/0/0=60", "1 2/5/0/0=60", "2 2/5/10/0=60",
                                                   "3 2/5/10/20=60"}));
}

TEST(ApportsDiplomes, BySubjectWithoutModulesAndDepths) {
  // Without modules the levels go 0, 1, 3: leaves stay at level 3 and keep their module number.
  auto lignes = ConstruireTableApports(Feuilles, {OrdreCumulApports(0, false), 1, false}, Rangs());
  // Subject > typology, leaves by diploma; depth 1 hides the leaves.
  EXPECT_EQ(Vue(lignes),
            (std::vector<std::string>{"0 0/0/10/0=150", "1 0/0/10/20=120", "3 1/5/10/20=60.", "3 2/5/10/20=60.",
                                      "1 0/0/10/21=30", "3 1/5/10/21=30.", "0 0/0/11/0=45", "1 0/0/11/20=45",
                                      "3 1/0/11/20=45."}));
  // Unfolding a typology row shows its diplomas (levels 1 to 3 without modules).
  EXPECT_TRUE(BasculerDeploiement(lignes, 1, false));
  EXPECT_TRUE(lignes[2].Visible && lignes[3].Visible);
  EXPECT_FALSE(BasculerDeploiement(lignes, 2, false));  // a leaf
  // Folding a subject hides everything under it.
  EXPECT_TRUE(BasculerDeploiement(lignes, 0, false));
  // Row 2 is a leaf unfolded earlier through row 1, so folding row 0 must reach past its direct
  // children.
  EXPECT_FALSE(lignes[1].Visible || lignes[2].Visible || lignes[4].Visible);
  RecalculerVisibles(lignes, 0, false);
  // Depth 0 leaves just the two subject rows.
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Visible; }), 2);
}

TEST(ApportsDiplomes, CompatibleOnlyLeavesIncompatibleOutOfTotals) {
  const std::vector<TLigneApportDiplome> f = {Feuille(1, 0, 10, 20, 60, true), Feuille(1, 0, 10, 21, 30),
                                              Feuille(1, 0, 11, 20, 45, true)};
  // Only the compatible 30 minutes count. Subject 11 has nothing but an incompatible leaf, so it
  // totals 0, is marked and is hidden; subject 10 is mixed and stays unmarked.
  EXPECT_EQ(Vue(ConstruireTableApports(f, {OrdreCumulApports(1, false), 3, true}, Rangs())),
            (std::vector<std::string>{"0 1/0/0/0=30", "1 1/0/10/0=30", "3 1/0/10/20=60.!", "3 1/0/10/21=30",
                                      "1 1/0/11/0=0.!", "3 1/0/11/20=45.!"}));
  // With the flag off, typology 20 keeps its mark but is shown and counted: 60 + 45 = 105.
  EXPECT_EQ(Vue(ConstruireTableApports(f, {OrdreCumulApports(2, false), 3, false}, Rangs())),
            (std::vector<std::string>{"0 1/0/0/0=135", "1 1/0/0/20=105!", "3 1/0/10/20=60!", "3 1/0/11/20=45!",
                                      "1 1/0/0/21=30", "3 1/0/10/21=30"}));
}

TEST(ApportsDiplomes, PeriodsAndTicksOfADiplomasParts) {
  using P = std::optional<std::string>;
  // An absent period counts as a distinct value, so "S1" beside none is mixed.
  struct Cas {
    std::vector<P> periodes;
    std::string attendu;
  } periodes[] = {{{}, ""},
                  {{P{}, P{}}, " "},
                  {{P{"S1"}, P{"S1"}}, "S1"},
                  {{P{"S1"}, P{"S2"}}, "XXX"},
                  {{P{"S1"}, P{}}, "XXX"}};
  for (const Cas& c : periodes) EXPECT_EQ(PeriodeCumulee(c.periodes), c.attendu) << c.attendu;
  // No parts gives empty text, unlike parts that are all unticked, which give a space.
  EXPECT_EQ(CocheCumulee({}), "");
  EXPECT_EQ(CocheCumulee({false, false}), " ");
  EXPECT_EQ(CocheCumulee({true, false}), "COCHE_GRISE");
  EXPECT_EQ(CocheCumulee({true, true}), "COCHE_VERTE");
}

}  // namespace
}  // namespace vt
