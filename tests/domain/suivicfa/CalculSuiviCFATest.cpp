#include "domain/suivicfa/CalculSuiviCFA.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

void Remplir(TFixedArrayOfValeurHebdomadaire& t, const std::map<int32_t, int32_t>& valeurs) {
  t.Vider();
  for (const auto& [semaine, valeur] : valeurs) t.Ecrire(semaine, valeur);
}

std::vector<int32_t> Semaines(const D& d) {
  std::vector<int32_t> s;
  for (int32_t t = 1; t <= 52; ++t)
    if (d.Contient(t)) s.push_back(t);
  return s;
}

TResultatsSuiviCFA Calculer(const TEntreesSuiviCFA& e) {
  TResultatsSuiviCFA r;
  CalculerSuiviCFA(e, r);
  return r;
}

TEST(CalculSuiviCFA, QuotasProratedToWhatA1AndA2Leave) {
  struct Cas {
    const char* nom;
    int32_t service, a1, a2;
    int32_t t1, t2, t3, servicePr;
  };
  // Service 1000h (60000 min), T1 500h, T2 200h, T3 100h, status ratio 0.5.
  const Cas cas[] = {
      // Without A time the stored quotas stand, T2 included (no ratio).
      {"sans A", 100000, 0, 0, 50000, 20000, 10000, 100000},
      // 6000 min of A1 and A2 leave 54000 of 60000: T2 is the ratio of T1.
      {"A1 et A2", 100000, 4000, 2000, 45000, 22500, 9000, 90000},
      // A zero service divides by zero: -1 held at 0.
      {"service nul", 0, 60, 0, 0, 0, 0, -100},
      // More A than service: a negative share held at 0.
      {"A au-dela", 1000, 1200, 0, 0, 0, 0, -1000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEntreesSuiviCFA e;
    e.quotiteService = c.service;
    e.quotiteT1 = 50000;
    e.quotiteT2 = 20000;
    e.quotiteT3 = 10000;
    e.ratioT2Statut = 0.5;
    Remplir(e.a1, {{1, c.a1}});
    Remplir(e.a2, {{2, c.a2}});
    const TResultatsSuiviCFA r = Calculer(e);
    EXPECT_EQ(r.quotiteT1Proratisee, c.t1);
    EXPECT_EQ(r.quotiteT2Proratisee, c.t2);
    EXPECT_EQ(r.quotiteT3Proratisee, c.t3);
    EXPECT_EQ(r.quotiteServiceProratisee, c.servicePr);
  }
}

TEST(CalculSuiviCFA, GrantedT2MarginAndWeeklyOvertime) {
  // Weekly threshold 35h (2100 min), ceiling 3h (180 min).
  TEntreesSuiviCFA e;
  Remplir(e.t1, {{1, 600}, {2, 1500}, {3, 2400}, {4, 2200}});
  Remplir(e.t3, {{1, 300}, {2, 600}});
  Remplir(e.t2Programmees, {{2, 100}});
  Remplir(e.t2Conventionnelles, {{1, 200}, {5, 90}});
  Remplir(e.a2, {{1, 60}});
  Remplir(e.quotites, {{1, 3000}, {2, 3000}, {3, 3000}, {4, 3000}});
  struct Cas {
    int32_t semaine, accorde, marge, ecart, total1, total2, hss;
  };
  const Cas cas[] = {
      // 1800 min of quota less T1 + T3 (900) and A2 (60).
      {1, 840, 640, 640, 1740, 1800, 0},
      // T1 + T3 + programmed T2 above the threshold: nothing granted, whatever
      // the quota; the total at the threshold is no overtime.
      {2, 0, 0, 0, 2100, 2100, 0},
      // Above the threshold: overtime, never above the ceiling.
      {3, 0, 0, 0, 2400, 2400, 180},
      {4, 0, 0, 0, 2200, 2200, 100},
      // No quota: the gap is the conventional T2 owed.
      {5, 0, -90, -90, 0, 0, 0},
  };
  for (bool mensuel : {false, true}) {
    e.quotiteMensuelle = mensuel ? 10000 : 0;
    const TResultatsSuiviCFA r = Calculer(e);
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << "semaine " << c.semaine << (mensuel ? " mensuel" : ""));
      EXPECT_EQ(r.heuresT2Realisees.Lire(c.semaine), c.accorde);
      EXPECT_EQ(r.margeQuotite.Lire(c.semaine), c.marge);
      EXPECT_EQ(r.ecartT2.Lire(c.semaine), c.ecart);
      EXPECT_EQ(r.total1.Lire(c.semaine), c.total1);
      EXPECT_EQ(r.total2.Lire(c.semaine), c.total2);
      // Never for a teacher with a monthly quota.
      EXPECT_EQ(r.heuresSupplementaires.Lire(c.semaine), mensuel ? 0 : c.hss);
    }
  }
}

TEST(CalculSuiviCFA, T1CeilingsByWeekAndByCycle) {
  TEntreesSuiviCFA e;
  e.quotiteT1MaxCycle = 6000;  // 3600 min over 3 weeks
  e.quotiteT1MaxHebdo = 3000;  // 1800 min a week, of T1 weighted by T2
  Remplir(e.t1, {{1, 600}, {2, 1500}, {3, 2400}, {4, 2200}, {52, 5000}});
  Remplir(e.t1PondereesT2, {{2, 1800}, {3, 2400}});
  TResultatsSuiviCFA r = Calculer(e);
  EXPECT_EQ(r.cumulCycleT1.Lire(1), 4500);
  EXPECT_EQ(r.cumulCycleT1.Lire(4), 2200);
  // Week 50's cycle ends on week 52; weeks 51 and 52 have no whole cycle.
  EXPECT_EQ(r.cumulCycleT1.Lire(50), 5000);
  EXPECT_EQ(r.cumulCycleT1.Lire(51), 0);
  EXPECT_EQ(r.cumulCycleT1.Lire(52), 0);
  EXPECT_EQ(Semaines(r.semainesDepassementT1Cycle), (std::vector<int32_t>{1, 2, 3, 50}));
  // At the ceiling is not above it.
  EXPECT_EQ(Semaines(r.semainesDepassementT1Hebdo), (std::vector<int32_t>{3}));

  // Without ceilings, or without a cycle length, nothing is marked or summed.
  e.cycleT1 = 0;
  r = Calculer(e);
  EXPECT_TRUE(r.semainesDepassementT1Cycle.EstVide());
  EXPECT_EQ(r.cumulCycleT1.Lire(1), 0);
  e.cycleT1 = 3;
  e.quotiteT1MaxCycle = 0;
  e.quotiteT1MaxHebdo = 0;
  r = Calculer(e);
  EXPECT_TRUE(r.semainesDepassementT1Cycle.EstVide());
  EXPECT_TRUE(r.semainesDepassementT1Hebdo.EstVide());
}

TEST(CalculSuiviCFA, DoneWeeksByMode) {
  const D filtre = D::Plage(10, 20);
  const D avant = D::Plage(7, 8);
  struct Cas {
    uint8_t mode;
    int32_t semaine;
    D filtre;
    D attendu;
  };
  const Cas cas[] = {
      {0, 1, filtre, DomaineVide},       // during week 1 nothing is done
      {0, 5, filtre, D::Plage(1, 4)},
      {1, 5, filtre, D::Plage(1, 5)},
      {1, 0, filtre, DomaineVide},       // before the year
      {0, -40, filtre, DomaineVide},
      {0, 60, filtre, DomainePlein},     // past week 52
      {1, 53, filtre, DomainePlein},
      {2, 5, filtre, D::Plage(1, 20)},   // the filter's last week
      {2, 5, DomaineVide, DomaineVide},
      {7, 5, filtre, avant},             // another mode keeps the former set
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " semaine " << c.semaine);
    EXPECT_EQ(SemainesRealiseesCFA(c.mode, c.semaine, c.filtre, avant), c.attendu);
  }
}

TEST(CalculSuiviCFA, RetainedT3AndYearlyOvertime) {
  // Threshold 1435h (86100 min) and T3 minimum 184.5h (11070 min).
  struct Cas {
    const char* nom;
    int32_t service, seuilAnnuel, t3, mois;
    TypeModeCalculHS mode;
    int32_t minimum, retenu, hsa, hc;
  };
  const Cas cas[] = {
      // A full service keeps the whole minimum; 100000 min of T1 pass the
      // threshold by 13900 and fill the service exactly.
      {"minimum entier", 143500, 143500, 0, 12, TypeModeCalculHS::AvecT3Min, 11070, 11070, 24970, 0},
      {"T3 reel", 143500, 143500, 0, 12, TypeModeCalculHS::CalculReel, 11070, 0, 13900, 0},
      // Half a service and half a year: a quarter of the minimum, below the T3 done.
      {"prorata", 71750, 143500, 3000, 6, TypeModeCalculHS::AvecT3Min, 2768, 3000, 16900, 43050},
      // A zero threshold answers -1, which never wins against the T3 done.
      {"seuil nul", 143500, 0, 0, 12, TypeModeCalculHS::AvecT3Min, -1, 0, 100000, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEntreesSuiviCFA e;
    e.quotiteService = c.service;
    e.seuilHSA = c.seuilAnnuel;
    e.nombreMoisDeTravail = c.mois;
    e.modeCalculHS = c.mode;
    for (int32_t t = 1; t <= 50; ++t) e.t1.Ecrire(t, 2000);
    // Spread so that no week passes the weekly threshold.
    e.t3.Ecrire(51, c.t3 / 2);
    e.t3.Ecrire(52, c.t3 / 2);
    const TResultatsSuiviCFA r = Calculer(e);
    EXPECT_EQ(r.totalAnnuelT1, 100000);
    EXPECT_EQ(r.minimumT3, c.minimum);
    EXPECT_EQ(r.t3Retenu, c.retenu);
    EXPECT_EQ(r.totalAnnuel1, 100000 + c.t3);
    EXPECT_EQ(r.heuresSupplementairesAnnuelles, c.hsa);
    EXPECT_EQ(r.heuresComplementaires, c.hc);
  }
}

TEST(CalculSuiviCFA, RemainingAndComplementaryHoursOfTheYear) {
  TEntreesSuiviCFA e;
  e.quotiteService = 143500;
  e.quotiteT1 = 100000;
  e.quotiteT3 = 10000;
  e.modeCalculHS = TypeModeCalculHS::CalculReel;
  for (int32_t t = 1; t <= 50; ++t) e.t1.Ecrire(t, 2000);
  Remplir(e.a2, {{1, 1000}});
  Remplir(e.t3, {{51, 200}});
  const TResultatsSuiviCFA r = Calculer(e);
  // A2 alone is taken off the service before the complementary hours.
  EXPECT_EQ(r.heuresSupplementairesAnnuelles, 14100);
  EXPECT_EQ(r.heuresComplementaires, 1000);
  // The quotas shrink with A2: 85100 of 86100.
  EXPECT_EQ(r.quotiteT1Proratisee, 98839);
  EXPECT_EQ(r.resteT1, 59303 - 100000);
  EXPECT_EQ(r.resteT3, 5930 - 200);
}

TEST(CalculSuiviCFA, MonthlyQuotaCountsComplementaryHoursByMonth) {
  TEntreesSuiviCFA e;
  e.quotiteService = 143500;
  e.quotiteMensuelle = 10000;  // 6000 min
  e.nombreMoisDeTravail = 12;
  e.t1Mois.Ecrire(1, 5000);
  e.t2ConventionnellesMois.Ecrire(1, 500);
  e.t3Mois.Ecrire(1, 100);
  e.a1Mois.Ecrire(1, 200);
  e.a2Mois.Ecrire(1, 300);
  e.t1Mois.Ecrire(2, 1000);
  for (int32_t t = 1; t <= 4; ++t) e.t1.Ecrire(t, 3000);  // weekly overtime would be due
  struct Cas {
    TypeModeCalculHS mode;
    int32_t minimum, hcm1, hc;
  };
  // The minimum prorated by the monthly quota: 11070 x 6000 / 86100.
  const Cas cas[] = {{TypeModeCalculHS::CalculReel, 771, 100, 100}, {TypeModeCalculHS::AvecT3Min, 771, 771, 771}};
  for (const Cas& c : cas) {
    e.modeCalculHS = c.mode;
    const TResultatsSuiviCFA r = Calculer(e);
    EXPECT_EQ(r.minimumT3, c.minimum);
    EXPECT_EQ(r.heuresComplementairesMois.Lire(1), c.hcm1);
    EXPECT_EQ(r.heuresComplementairesMois.Lire(2), 0);
    EXPECT_EQ(r.heuresComplementaires, c.hc);
    EXPECT_EQ(r.heuresSupplementairesAnnuelles, 0);
    EXPECT_EQ(r.heuresSupplementaires.SommeDomaine(DomainePlein), 0);
  }
}

TEST(CalculSuiviCFA, TextsOfHoursAndQuotas) {
  struct Cas {
    std::string obtenu, attendu;
  };
  const Cas cas[] = {
      {TexteMinutesCFA(125), "2h05"},
      {TexteMinutesCFA(-30), "-0h30"},
      {TexteMinutesCFA(0), "0h00"},
      {FormaterDureeCFA(250, false), "2h30"},
      {FormaterDureeCFA(250, false, ":"), "2:30"},
      {FormaterDureeCFA(150, true), "1,50"},
      {FormaterDureeCFA(3599, false), "35h59"},
      {TexteHeuresPositivesCFA(0), ""},
      {TexteHeuresPositivesCFA(-5), ""},
      {TexteHeuresPositivesCFA(150, true), "2,50"},
      {TexteHeuresPositivesCFA(150, false, "H"), "2H30"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
  // Conversions to the nearest keep the sign and hold at 32 bits.
  EXPECT_EQ(CentiemesEnMinutesCFA(-150), -90);
  EXPECT_EQ(MinutesEnCentiemesCFA(1), 2);
  EXPECT_EQ(MinutesEnCentiemesCFA(2147483647), 2147483647);
}

}  // namespace
}  // namespace vt
