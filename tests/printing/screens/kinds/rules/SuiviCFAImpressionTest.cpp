// The apprenticeship-centre prints: the follow-up's columns by its options,
// the month cells of its week lines, the alarms of its cumulative lines, and
// the annual recap's optional columns.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/SuiviCFAImpression.h"

namespace vt::impcfa {
namespace {

TEST(SuiviCFAImpression, ColonnesMontreesParLesOptions) {
  EXPECT_EQ(ColonnesSuivi({}, false), (std::vector<int32_t>{1, 2, 3, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(ColonnesSuivi({false, true, false, true}, false), (std::vector<int32_t>{1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}));
  // All four T2 columns and the month columns: 15.
  const auto toutes = ColonnesSuivi({true, true, true, true}, true);
  EXPECT_EQ(toutes.size(), 15u);
  EXPECT_EQ(toutes.back(), 15);
  int32_t somme = 0;
  for (int32_t c : toutes) somme += PoidsColonneSuivi(c);
  EXPECT_EQ(somme, 14 * 160 + 60);
}

TEST(SuiviCFAImpression, PlacesDesSemainesDansLeurMois) {
  EXPECT_EQ(PlacesDansMois({9, 9, 9, 10, 10, 11}),
            (std::vector<TPlaceDansMois>{{0, 2}, {1, 1}, {2, 0}, {0, 1}, {1, 0}, {0, 0}}));
  EXPECT_TRUE(PlacesDansMois({}).empty());
}

TEST(SuiviCFAImpression, AlarmesDesLignesCumulees) {
  TLimitesSuivi l;
  l.baseAnnuelle = 100000;  // 1000 h
  l.quotaT1 = 600 * 60;
  l.quotaT2 = 200 * 60;
  l.quotaT3 = 100 * 60;
  l.a1Annee = 30 * 60;
  l.a2Annee = 10 * 60;
  TSommesSuivi sous;
  sous.apport = 100000;
  sous.t1 = 600 * 60;
  sous.t2Conventionnel = sous.t2Realise = 50 * 60;
  sous.t3 = 100 * 60;
  sous.total1 = 930 * 60;
  sous.a2 = 910 * 60;
  EXPECT_EQ(AlarmesCumul(sous, l), TAlarmesCumul{});  // at the limits: no alarm
  TSommesSuivi dessus = sous;
  dessus.apport += 1;
  dessus.t1 += 1;
  dessus.t2Realise += 1;
  dessus.t3 += 1;
  dessus.total1 += 1;
  dessus.a2 += 1;
  EXPECT_EQ(AlarmesCumul(dessus, l), (TAlarmesCumul{true, true, true, true, true, true}));
  EXPECT_TRUE(AlarmeT1Semaine(20 * 60, 18 * 60));
  EXPECT_FALSE(AlarmeT1Semaine(20 * 60, 0));  // no weekly maximum
  EXPECT_FALSE(AlarmeT1Semaine(18 * 60, 18 * 60));
}

TEST(SuiviCFAImpression, ColonnesDuRecapitulatif) {
  EXPECT_EQ(ColonnesRecapitulatif(7).size(), 16u);
  const auto sansOptions = ColonnesRecapitulatif(0);
  EXPECT_EQ(sansOptions.size(), 13u);
  EXPECT_EQ(std::count(sansOptions.begin(), sansOptions.end(), 15), 1);
  EXPECT_EQ(ColonnesRecapitulatif(2), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
  EXPECT_EQ(PoidsColonneRecapitulatif(1), 220);
  EXPECT_EQ(PoidsColonneRecapitulatif(3), 160);
  EXPECT_EQ(PoidsColonneRecapitulatif(16), 130);
}

}  // namespace
}  // namespace vt::impcfa
