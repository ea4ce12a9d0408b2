// The teacher statuses' rules: durations typed, the weekly contribution in
// red, the weeks of several statuses and their change, the T1 cycle.

#include <gtest/gtest.h>

#include "screens/settings/rules/ReglesStatuts.h"

namespace vt {
namespace {

TEST(ReglesStatuts, CentiemesDeMinutes) {
  struct Cas {
    int64_t minutes;
    std::optional<int32_t> attendu;
  };
  const Cas cas[] = {{0, 0},
                     {90, 150},
                     {1, 2},  // 1.67 rounded up
                     {-30, -50},
                     {96420, 160700},
                     // The last that a stored duration holds, then beyond.
                     {1288490188, 2147483647},
                     {1288490189, std::nullopt},
                     {int64_t(1) << 40, std::nullopt},
                     {-1288490189, std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(CentiemesDeMinutes(c.minutes), c.attendu) << c.minutes;
}

TEST(ReglesStatuts, ApportHebdomadaireEnRouge) {
  // 20 weeks at 30h00 do not make 1607h00; 41 weeks at 35h00 make 1435h00.
  EXPECT_TRUE(ApportHebdomadaireEnEcart(20, 3000, 0, 160700));
  EXPECT_FALSE(ApportHebdomadaireEnEcart(41, 3500, 0, 143500));
  EXPECT_FALSE(ApportHebdomadaireEnEcart(40, 3500, 3500, 143500));
  // Large values do not wrap around.
  EXPECT_TRUE(ApportHebdomadaireEnEcart(52, 2147483647, 0, -1));
}

TEST(ReglesStatuts, SemainesDeDeuxStatuts) {
  const auto a = TypeDomaineHebdomadaire::Plage(1, 20), b = TypeDomaineHebdomadaire::Plage(10, 30);
  const TDomainesStatuts d = DomainesDesStatuts({a, b});
  EXPECT_EQ(d.domaine, TypeDomaineHebdomadaire::Plage(1, 30));
  TypeDomaineHebdomadaire secondaire = TypeDomaineHebdomadaire::Plage(1, 9);
  for (int s = 21; s <= 30; ++s) secondaire.Inclure(s);
  EXPECT_EQ(d.secondaire, secondaire);
  EXPECT_TRUE(DomainesDesStatuts({}).domaine.EstVide());

  // Week 40 added: it joins both; the secondary weeks stay each status's own.
  TypeDomaineHebdomadaire edite = d.domaine;
  edite.Inclure(40);
  const TModificationDomaineStatuts m = ModificationDomaineStatuts(edite, d.secondaire);
  ASSERT_FALSE(m.refusee);
  auto appliquer = [&](TypeDomaineHebdomadaire x) {
    return TypeDomaineHebdomadaire::DepuisEntier64((x.Semaines() | m.ajouter.Semaines()) & ~m.enlever.Semaines());
  };
  EXPECT_EQ(appliquer(a), TypeDomaineHebdomadaire::Plage(1, 20).Inclure(40));
  EXPECT_EQ(appliquer(b), TypeDomaineHebdomadaire::Plage(10, 30).Inclure(40));
  EXPECT_TRUE(ModificationDomaineStatuts(DomaineVide, d.secondaire).refusee);
}

TEST(ReglesStatuts, CycleT1) {
  struct Cas {
    const char* texte;
    std::optional<int32_t> attendu;
  };
  const Cas cas[] = {{"52", 52}, {" 5 2", 52}, {"0", 0}, {"53", std::nullopt}, {"ab", 3}, {"", 3}};
  for (const Cas& c : cas) EXPECT_EQ(CycleT1Saisi(c.texte, 3), c.attendu) << c.texte;
}

}  // namespace
}  // namespace vt
