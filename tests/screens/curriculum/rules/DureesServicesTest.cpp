/*
 * Checks the computation of weekly service durations: which weeks of a period a course falls in,
 * the seconds taught, unplaced, on holidays or added by weighting in each week, and which lines
 * are kept. Sets of weeks are 64-bit masks where bit n is week n, built here by Semaines and
 * Plage. CalculerDureesLigne takes its parameters and such a mask and returns separate weekly
 * totals, which are then read per week or summed over a mask. The last test splits a diploma's
 * weeks by the groups attending.
 */
#include "screens/curriculum/rules/DureesServices.h"

#include <gtest/gtest.h>

#include "foundation/calendar/Dates.h"

namespace vt::services {
namespace {

// The 1ull matters: a plain int shifted by 32 or more would be undefined, and weeks go up to 60 in
// these tests.
uint64_t Semaines(std::initializer_list<int> s) {
  uint64_t m = 0;
  for (int w : s) m |= 1ull << w;
  return m;
}
// Both ends are included, and an end below the start gives an empty mask.
uint64_t Plage(int a, int b) {
  uint64_t m = 0;
  for (int w = a; w <= b; ++w) m |= 1ull << w;
  return m;
}

// Week 1 starts on Monday 31 August 2026; the period runs from Thursday
// 3 September (week 1) to Tuesday 29 September (week 5).
TEST(DureesServices, SemainesDeLaPeriodeSelonLeJourDuCours) {
  const double premiere = EncoderDate(2026, 8, 31);
  const double jeudi = EncoderDate(2026, 9, 3), mardi = EncoderDate(2026, 9, 29);
  // Weekdays count from Monday as 1, and 0 means none. The end weeks stay only if the course's day
  // falls inside the period: Wednesday 2 September is before the start and Wednesday 30 September
  // after the end, which leaves weeks 2 to 4.
  const struct {
    double debut, fin;
    int32_t jour;
    uint64_t cours, attendu;
    const char* cas;
  } cas[] = {
      {jeudi, mardi, 3, Plage(1, 52), Plage(2, 4), "a Wednesday loses the first and the last week"},
      {jeudi, mardi, 4, Plage(1, 52), Plage(1, 4), "a Thursday keeps the first week"},
      {jeudi, mardi, 2, Plage(1, 52), Plage(2, 5), "a Tuesday keeps the last week"},
      {jeudi, mardi, 0, Plage(1, 52), Plage(1, 5), "an unplaced course: no weekday"},
      {jeudi, mardi, 0, Semaines({3, 9}), Semaines({3}), "cut to the course's weeks"},
      {mardi, jeudi, 0, Plage(1, 52), 0, "an end before the start"},
      {0, 0, 0, Plage(1, 52), 0, "no period set"},
      {0, mardi, 3, Plage(1, 52), Plage(1, 4), "from date 0: from week 1"},
      {jeudi, EncoderDate(2028, 1, 1), 4, Plage(1, 52), Plage(1, 52), "to a far date: up to week 52"},
      {EncoderDate(2028, 1, 1), EncoderDate(2028, 2, 1), 0, Plage(1, 52), 0, "wholly past the year"},
  };
  for (const auto& c : cas) EXPECT_EQ(DomainePeriodeDuCours(c.debut, c.fin, premiere, c.jour, c.cours), c.attendu) << c.cas;
}

TEST(DureesServices, ArrondiEtSommesSur64Bits) {
  // Halves round away from zero on both sides, 2.5 to 3 and -2.5 to -3, and a zero divisor gives
  // 0.
  EXPECT_EQ(MulDivArrondi(5, 1, 2), 3);
  EXPECT_EQ(MulDivArrondi(-5, 1, 2), -3);
  EXPECT_EQ(MulDivArrondi(4, 1, 3), 1);
  EXPECT_EQ(MulDivArrondi(7, 1, 0), 0);
  EXPECT_EQ(MulDivArrondi(3'000'000'000, 54000, 36000), 4'500'000'000);
  TDureesHebdo d;
  d.InitialiserSurDomaine(100'000'000, Plage(1, 52));
  // 52 weeks of 100,000,000 pass what 32 bits can hold, so the sum must be made in 64 bits.
  EXPECT_EQ(d.SommeSurDomaine(Plage(1, 52)), 5'200'000'000);
  EXPECT_EQ(d.SommeSurDomaine(Semaines({0, 53, 60})), 0) << "weeks outside 1..52 count nothing";
  TDureesHebdo e;
  e.InitialiserSurDomaine(5, Semaines({2, 3}));
  // Only the weeks of the mask are added: week 2 keeps its 5 although d has a value there, and
  // week 3 gets both.
  e.AjouterSurDomaine(d, Semaines({3, 4}));
  EXPECT_EQ(e.Cumul(2), 5);
  EXPECT_EQ(e.Cumul(3), 100'000'005);
  EXPECT_EQ(e.Cumul(4), 100'000'000);
  EXPECT_EQ(e.Cumul(53), 0);
}

// Two places at two places per hour: one hour a week.
TEST(DureesServices, DureesDUneLignePlaceeAvecFeriesEtPonderation) {
  TParametresDurees p;
  p.Duree = 2;
  p.PlacesParHeure = 2;
  p.Place = true;
  p.SemainesFeriees = Semaines({3});
  p.ValeurPonderation = 54000;
  p.AvecPonderation = true;
  const uint64_t w = Semaines({2, 3, 4});

  TDureesLigne sansFeries = CalculerDureesLigne(p, w);
  // Two places make 3600 seconds, and with holiday week 3 left out weeks 2 and 4 give 7200.
  EXPECT_EQ(sansFeries.Enseignee.SommeSurDomaine(w), 7200);
  EXPECT_EQ(sansFeries.Enseignee.Cumul(3), 0);
  EXPECT_EQ(sansFeries.SurFeries.SommeSurDomaine(w), 0);
  // A weighting of 54000 over 36000 is 1.5, and only the part above 1 is recorded: 3600 x 0.5 =
  // 1800.
  EXPECT_EQ(sansFeries.Ponderation.Cumul(2), 1800) << "half of each hour";
  EXPECT_EQ(sansFeries.Ponderation.Cumul(3), 0);

  // Once holidays are counted, week 3 goes to SurFeries and not to Enseignee, and it earns its
  // weighting like the others.
  p.ComptabiliserFeries = true;
  TDureesLigne avecFeries = CalculerDureesLigne(p, w);
  EXPECT_EQ(avecFeries.SurFeries.Cumul(3), 3600);
  EXPECT_EQ(avecFeries.Enseignee.Cumul(3), 0);
  EXPECT_EQ(avecFeries.Ponderation.Cumul(3), 1800);

  p.AvecPonderation = false;  // the diplomas and rooms views
  EXPECT_EQ(CalculerDureesLigne(p, w).Ponderation.SommeSurDomaine(w), 0);
}

TEST(DureesServices, DureesDUnCoursNonPlaceSemaineParSemaine) {
  TParametresDurees p;
  p.Duree = 2;
  p.PlacesParHeure = 2;
  p.ValeurPonderation = 54000;
  p.AvecPonderation = true;
  p.SemainesFeriees = Semaines({2});  // not read for an unplaced course
  // The duration may differ from week to week, so the callback is asked by week: weeks 2 to 6 give
  // 43 minutes and weeks 7 and 8 give 42, stored as seconds.
  p.MinutesNonPlaceesSemaine = [](int s) { return s <= 6 ? 43 : 42; };
  const TDureesLigne d = CalculerDureesLigne(p, Plage(2, 8));
  EXPECT_EQ(d.NonPlaces.Cumul(2), 43 * 60);
  EXPECT_EQ(d.NonPlaces.Cumul(7), 42 * 60);
  EXPECT_EQ(d.NonPlaces.SommeSurDomaine(Plage(1, 52)), (5 * 43 + 2 * 42) * 60);
  EXPECT_EQ(d.Ponderation.Cumul(2), 43 * 30);
  EXPECT_EQ(d.Enseignee.SommeSurDomaine(Plage(1, 52)), 0);
}

TEST(DureesServices, LigneRetenueSelonSesSommesEtSaRubrique) {
  TDureesLigne vide, enseignee;
  enseignee.Enseignee.InitialiserSurDomaine(3600, Semaines({4}));
  const uint64_t w = Semaines({4});
  // An empty line is kept only when holidays are asked for. A line with hours but rubric 0 is kept
  // only if lines without a rubric are allowed.
  const struct {
    const TDureesLigne* d;
    bool feries, sansRubrique;
    uint32_t rubrique;
    bool attendu;
  } cas[] = {
      {&vide, false, true, 0, false}, {&vide, true, true, 0, true},          {&enseignee, false, true, 0, true},
      {&enseignee, false, false, 0, false}, {&enseignee, false, false, 3, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(LigneServiceRetenue(*c.d, w, c.feries, c.sansRubrique, c.rubrique), c.attendu)
        << c.feries << c.sansRubrique << c.rubrique;
}

// Two TDs of a diploma in different weeks: one part per distinct set of
// attending TDs, and the weeks no TD attends make the diploma's own part.
TEST(DureesServices, DecoupageParGroupesPartiels) {
  const std::vector<TPartieGroupes> parties =
      DecouperParGroupesPartiels(Plage(1, 6), {{7, Semaines({3, 4})}, {5, Semaines({1, 2, 3, 40})}, {5, Semaines({2})}});
  // The two entries for group 5 are merged, and its week 40 is dropped as outside the diploma's
  // weeks 1 to 6. Week 3, common to both groups, leaves each single part and forms the pair,
  // listed last.
  ASSERT_EQ(parties.size(), 4u);
  EXPECT_EQ(parties[0].Groupes, std::vector<uint32_t>{});
  EXPECT_EQ(parties[0].Semaines, Semaines({5, 6}));
  EXPECT_EQ(parties[1].Groupes, std::vector<uint32_t>{5});
  EXPECT_EQ(parties[1].Semaines, Semaines({1, 2}));
  EXPECT_EQ(parties[2].Groupes, std::vector<uint32_t>{7});
  EXPECT_EQ(parties[2].Semaines, Semaines({4}));
  EXPECT_EQ(parties[3].Groupes, (std::vector<uint32_t>{5, 7}));
  EXPECT_EQ(parties[3].Semaines, Semaines({3}));

  const std::vector<TPartieGroupes> seule = DecouperParGroupesPartiels(Semaines({2, 9}), {});
  ASSERT_EQ(seule.size(), 1u);
  EXPECT_EQ(seule[0].Semaines, Semaines({2, 9}));
  // With no weeks to split there is no part at all, not even an empty one for the diploma.
  EXPECT_TRUE(DecouperParGroupesPartiels(0, {{5, Semaines({1})}}).empty());
}

}  // namespace
}  // namespace vt::services
