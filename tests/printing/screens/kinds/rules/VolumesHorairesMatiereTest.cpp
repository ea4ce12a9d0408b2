// The weekly hours per subject: sums per subject and week with the
// remainder weeks, empty subjects left out, and the month bands above the
// week columns.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/VolumesHorairesMatiere.h"

namespace vt::volumes {
namespace {

TEST(VolumesHoraires, SommesParMatiereSemaineEtTotal) {
  TVolumesMatieres v;
  v.Declarer(9);  // a subject of the diplomas whose courses fall outside the weeks
  v.Declarer(4);
  // 180 minutes over weeks 10 to 16: 25 a week, 26 on the first five.
  v.Ajouter(4, TypeDomaineHebdomadaire::Plage(15, 16).Semaines(), TypeDomaineHebdomadaire::Plage(10, 14).Semaines(), 25);
  v.Ajouter(2, TypeDomaineHebdomadaire::Plage(10, 10).Semaines(), 0, 90);
  // No minute on a week without remainder: nothing added.
  v.Ajouter(2, TypeDomaineHebdomadaire::Plage(11, 12).Semaines(), 0, 0);
  const TValeursMatiere* m = v.Chercher(4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->valeurs[10], 26);
  EXPECT_EQ(m->valeurs[15], 25);
  EXPECT_EQ(m->valeurs[17], 0);
  EXPECT_EQ(m->total, 180);
  EXPECT_EQ(v.TotauxSemaines()[10], 26 + 90);
  EXPECT_EQ(v.Total(), 270);
  // The subjects keep the order they were met in; the empty one goes.
  ASSERT_EQ(v.Valeurs().size(), 3u);
  EXPECT_EQ(v.Valeurs()[0].matiere, 9u);
  v.RetirerVides();
  ASSERT_EQ(v.Valeurs().size(), 2u);
  EXPECT_EQ(v.Valeurs()[0].matiere, 4u);
  EXPECT_EQ(v.Chercher(9), nullptr);
  EXPECT_EQ(v.Chercher(2)->total, 90);
}

TEST(BandesMois, MoisQuiChangeDansLaSemaine) {
  // Mondays 22 and 29 September, 6 October: September ends after two days
  // of the second week.
  const TDateTime l22 = EncoderDate(2025, 9, 22);
  EXPECT_EQ(BandesMois({l22, l22 + 7, l22 + 14}),
            (std::vector<TBandeMois>{{2025, 9, 0, 8}, {2025, 10, 8, 18}}));
  // Weeks from Wednesday: the week of 1 October is wholly October; the week
  // of 25 September ends September on its sixth day.
  const TDateTime m24 = EncoderDate(2025, 9, 24);
  EXPECT_EQ(BandesMois({m24, m24 + 7}), (std::vector<TBandeMois>{{2025, 9, 0, 6}, {2025, 10, 6, 12}}));
  const TDateTime j25 = EncoderDate(2025, 9, 25);
  EXPECT_EQ(BandesMois({j25, j25 + 7}), (std::vector<TBandeMois>{{2025, 9, 0, 6}, {2025, 10, 6, 12}}));
  EXPECT_EQ(BandesMois({EncoderDate(2025, 9, 1)}), (std::vector<TBandeMois>{{2025, 9, 0, 6}}));
  EXPECT_TRUE(BandesMois({}).empty());
}

}  // namespace
}  // namespace vt::volumes
