// The weekly hours per subject: placed, unplaced and mobile courses over the
// print's weeks, the remainder weeks, the settings that leave courses out,
// and the month bands above the week columns.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/VolumesHorairesMatiere.h"

namespace vt::volumes {
namespace {

TypeDomaineHebdomadaire Semaines(int premiere, int derniere) { return TypeDomaineHebdomadaire::Plage(premiere, derniere); }

TCoursVolume NonPlace(int32_t potentielles, int32_t demandees) {
  TCoursVolume c;
  c.matiere = 4;
  c.duree = 2;  // one hour at two places an hour
  c.nombreSemaines = demandees;
  c.potentiel = Semaines(10, 9 + potentielles);
  return c;
}

TEST(VolumesHoraires, CoursNonPlacesRepartisAvecLeReste) {
  struct Cas {
    int32_t potentielles, demandees;
    TypeDomaineHebdomadaire domaine;
    std::vector<std::pair<int, int64_t>> attendu;  // week, minutes
    int64_t total;
  };
  const std::vector<Cas> cas{
      {5, 3, DomainePlein, {{10, 36}, {14, 36}, {15, 0}}, 180},
      {4, 3, DomainePlein, {{10, 45}, {13, 45}}, 180},
      // 180 over 7 weeks: 25 each, 26 in the first five.
      {7, 3, DomainePlein, {{10, 26}, {14, 26}, {15, 25}, {16, 25}}, 180},
      // Only the first two of the seven weeks are printed: 26 each.
      {7, 3, Semaines(10, 11), {{10, 26}, {11, 26}, {12, 0}}, 52},
  };
  for (const auto& c : cas) {
    TReglesVolume r;
    r.domaine = c.domaine;
    TVolumesMatieres v(r);
    v.AjouterCours(NonPlace(c.potentielles, c.demandees));
    const TValeursMatiere* m = v.Chercher(4);
    ASSERT_NE(m, nullptr);
    for (const auto& [semaine, minutes] : c.attendu) EXPECT_EQ(m->valeurs[size_t(semaine)], minutes) << semaine;
    EXPECT_EQ(m->total, c.total) << c.potentielles;
    EXPECT_EQ(v.Total(), c.total);
    EXPECT_EQ(v.TotauxSemaines()[10], m->valeurs[10]);
  }
}

TEST(VolumesHoraires, CoursPlacesEtReglages) {
  TCoursVolume place;
  place.matiere = 2;
  place.place = true;
  place.duree = 3;  // 1h30
  place.potentiel = Semaines(1, 52);
  place.reel = Semaines(5, 8);
  place.feries = Semaines(6, 6);
  TReglesVolume r;
  r.domaine = Semaines(1, 7);
  TVolumesMatieres v(r);
  v.Declarer(9);  // a subject of the diplomas without minutes in the weeks
  v.AjouterCours(place);
  EXPECT_EQ(v.Chercher(2)->total, 3 * 90);
  EXPECT_EQ(v.Chercher(2)->valeurs[8], 0);  // outside the print's weeks
  v.RetirerVides();
  ASSERT_EQ(v.Valeurs().size(), 1u);
  EXPECT_EQ(v.Valeurs()[0].matiere, 2u);
  EXPECT_EQ(v.Chercher(9), nullptr);

  // Holidays not counted; courses left out by their flags and states.
  r.compterFeries = false;
  r.compterNonPlaces = false;
  r.seulementExtraits = true;
  TVolumesMatieres w(r);
  w.AjouterCours(place);
  EXPECT_EQ(w.Chercher(2)->valeurs[6], 0);
  EXPECT_EQ(w.Chercher(2)->total, 2 * 90);
  TCoursVolume echec = NonPlace(5, 3);
  echec.nonPlace = true;
  w.AjouterCours(echec);
  TCoursVolume nonExtrait = place;
  nonExtrait.matiere = 3;
  nonExtrait.extrait = false;
  w.AjouterCours(nonExtrait);
  TCoursVolume nonCompte = place;
  nonCompte.matiere = 5;
  nonCompte.compte = false;
  w.AjouterCours(nonCompte);
  EXPECT_EQ(w.Chercher(4), nullptr);
  EXPECT_EQ(w.Chercher(3), nullptr);
  EXPECT_EQ(w.Chercher(5), nullptr);
  EXPECT_EQ(w.Total(), 2 * 90);
}

TEST(VolumesHoraires, CoursHorsDesSemainesImprimees) {
  TReglesVolume r;
  r.domaine = Semaines(20, 30);
  TVolumesMatieres v(r);
  v.AjouterCours(NonPlace(5, 3));  // weeks 10 to 14
  v.RetirerVides();
  EXPECT_TRUE(v.Valeurs().empty());
  EXPECT_EQ(v.Total(), 0);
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
