#include "domain/placement/EvalRess.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TypeDomaineHebdomadaire Semaine(int s) { return TypeDomaineHebdomadaire{}.Inclure(s); }

// Days of 20 places (five by default), half-day at 10, no lunch break.
TEvalRess Eval(TypeGenreRessource genre = TypeGenreRessource::Professeur, uint32_t places = 100) {
  TypeCoupuresJour c;
  c.placesParJour = 20;
  c.placeDemiJournee = 10;
  TEvalRess e(places, c);
  e.Initialiser(genre);
  return e;
}

TypePoidsValeurPlace Poids(int32_t plages, int32_t trousProf, int32_t trousAutres, int32_t desalignement) {
  TypePoidsValeurPlace p;
  p.entrees[1] = plages;
  p.entrees[2] = trousProf;
  p.entrees[3] = trousAutres;
  p.entrees[5] = desalignement;
  return p;
}

TEST(EvalRess, RunsOfHalfDaysOnEveryDay) {
  TEvalRess e = Eval();
  for (uint32_t jour = 0; jour < 5; ++jour)
    for (int s : {1, 30, 52}) {
      EXPECT_EQ(e.PlageApres(jour * 20, s), 9);
      EXPECT_EQ(e.PlageAvant(jour * 20 + 10, s), 0);
      EXPECT_EQ(e.PlageAvant(jour * 20 + 9, s), 9);
    }
  EXPECT_EQ(e.PlusLonguePeriode(), 10u);
}

TEST(EvalRess, LunchBreakIsAPeriodOfItsOwn) {
  TypeCoupuresJour c{20, true, 8, 12, 10};
  TEvalRess e(20, c);
  e.Initialiser(TypeGenreRessource::Classe);
  EXPECT_EQ(e.PlageApres(0, 1), 7);
  EXPECT_EQ(e.PlageAvant(8, 1), 0);
  EXPECT_EQ(e.PlageApres(8, 1), 3);
  EXPECT_EQ(e.PlageAvant(12, 1), 0);
  EXPECT_EQ(e.PlageApres(12, 1), 7);
}

TEST(EvalRess, CourseCutsRunsOnBothSidesInItsWeeksOnly) {
  TEvalRess e = Eval();
  e.AjouterOccupation(4, 2, false, Semaine(3));
  EXPECT_EQ(e.PlageApres(3, 3), 0);
  EXPECT_EQ(e.PlageApres(0, 3), 3);
  EXPECT_EQ(e.PlageApres(0, 4), 9);
  for (uint32_t p = 6; p <= 9; ++p) EXPECT_EQ(e.PlageAvant(p, 3), p - 6);
  EXPECT_TRUE(e.CoursAvant(8, 3));
  EXPECT_FALSE(e.CoursAvant(8, 4));
  EXPECT_EQ(e.Distance(8, 3), 2);
  EXPECT_TRUE(e.CoursApres(1, 3));
  EXPECT_EQ(e.Distance(1, 3), 2);
  // The next half-day's run is not touched, the day still sees the course.
  EXPECT_EQ(e.PlageAvant(12, 3), 2);
  EXPECT_TRUE(e.CoursAvant(12, 3));
  EXPECT_FALSE(e.CoursAvant(20, 3));
  EXPECT_TRUE(e.SemainesAutres().Contient(3));
  EXPECT_TRUE(e.SemainesFamille().EstVide());
}

TEST(EvalRess, UnavailableStretchLowersTheDistance) {
  TEvalRess e = Eval();
  e.AjouterOccupation(0, 1, true, Semaine(5));
  EXPECT_EQ(e.Distance(6, 5), 5);
  e.AjouterIndisponibilite(2, 3, Semaine(5));
  EXPECT_EQ(e.Distance(6, 5), 3);
  EXPECT_EQ(e.Distance(1, 5), 0);
  EXPECT_EQ(e.PlageAvant(6, 5), 2);
  EXPECT_TRUE(e.SemainesFamille().Contient(5));
}

TEST(EvalRess, PlaceValues) {
  struct Cas {
    const char* nom;
    TypeGenreRessource genre;
    uint32_t place, duree;
    int semaine;
    TypePoidsValeurPlace poids;
    int32_t attendu;
  };
  // Courses at places 2 and 6 of day 0 in week 1.
  const Cas cas[] = {
      // Between two courses: -c x k, with the misalignment at an odd place.
      {"trou professeur", TypeGenreRessource::Professeur, 4, 2, 1, Poids(0, 7, 3, 0), -14},
      {"trou autre", TypeGenreRessource::Classe, 4, 2, 1, Poids(0, 7, 3, 0), -6},
      {"trou desaligne", TypeGenreRessource::Professeur, 3, 2, 1, Poids(0, 7, 3, 5), 5 - 14},
      {"duree impaire alignee", TypeGenreRessource::Professeur, 3, 1, 1, Poids(0, 7, 3, 5), -7},
      // Course earlier (place 8: Y=1, Z=1, D=1, c=1): o=1, v=3 → (1-9)*100/100 + 1*k.
      {"apres un cours", TypeGenreRessource::Professeur, 8, 1, 1, Poids(100, 7, 3, 0), -8 + 7},
      // Course later (place 0: Y=0, Z=1, D=1, c=1): (0-4)*100/100 + (1-1+1)*k.
      {"avant un cours", TypeGenreRessource::Professeur, 0, 1, 1, Poids(100, 7, 3, 0), -4 + 7},
      // The next half-day still sees the course of the day (place 10: Y=0, Z=9, D=3, c=2): o=8, v=10.
      {"demi-journee suivante", TypeGenreRessource::Professeur, 10, 2, 1, Poids(100, 7, 3, 0), -36 + 21},
      // Neither in a week without courses: (64 + 0 - 100 - 0 - 200).
      {"semaine libre", TypeGenreRessource::Professeur, 10, 2, 2, Poids(100, 7, 3, 0), -236},
      {"saturation haute", TypeGenreRessource::Professeur, 4, 1, 1, Poids(0, -40000, 0, 0), 32766},
      {"saturation basse", TypeGenreRessource::Professeur, 4, 1, 1, Poids(0, 40000, 0, 0), -32766},
      {"borne exacte", TypeGenreRessource::Professeur, 4, 1, 1, Poids(0, -32767, 0, 0), 32767},
  };
  for (const Cas& c : cas) {
    TEvalRess e = Eval(c.genre);
    e.AjouterOccupation(2, 1, false, Semaine(1));
    e.AjouterOccupation(6, 1, false, Semaine(1));
    EXPECT_EQ(e.ValeurPlace(c.place, c.semaine, c.poids, c.duree), c.attendu) << c.nom;
  }
}

TEST(EvalRess, CourseRunningPastItsFreeRunUsesItsLastPlace) {
  TEvalRess e = Eval();
  e.AjouterOccupation(5, 1, false, Semaine(1));
  // Place 3: Y=3, Z=1, D=1, b only; c=4 runs to place 6 (Y=0, Z=3): o=3, t=4.
  // 100 x (9 - 25 - 16) / 100 + (1 - 4 + 1) x 7
  EXPECT_EQ(e.ValeurPlace(3, 1, Poids(100, 7, 0, 0), 4), -32 - 14);
}

TEST(EvalRess, LastAnswerFollowsTheRecords) {
  TEvalRess e = Eval();
  TypePoidsValeurPlace p = Poids(100, 7, 3, 0);
  int32_t libre = e.ValeurPlace(4, 1, p, 1);
  EXPECT_EQ(e.ValeurPlace(4, 2, p, 1), libre);
  e.AjouterOccupation(2, 1, false, Semaine(1));
  e.AjouterOccupation(6, 1, false, Semaine(1));
  EXPECT_EQ(e.ValeurPlace(4, 1, p, 1), -7);
  EXPECT_EQ(e.ValeurPlace(4, 2, p, 1), libre);
}

// Every record of a and b, read place by place for a few weeks.
void ExpectMemesEnregistrements(const TEvalRess& a, const TEvalRess& b) {
  ASSERT_EQ(a.NombrePlaces(), b.NombrePlaces());
  for (uint32_t p = 0; p < a.NombrePlaces(); ++p)
    for (int s : {1, 2, 52}) {
      SCOPED_TRACE(testing::Message() << "place " << p << " week " << s);
      EXPECT_EQ(a.CoursAvant(p, s), b.CoursAvant(p, s));
      EXPECT_EQ(a.CoursApres(p, s), b.CoursApres(p, s));
      EXPECT_EQ(a.Distance(p, s), b.Distance(p, s));
      EXPECT_EQ(a.PlageAvant(p, s), b.PlageAvant(p, s));
      EXPECT_EQ(a.PlageApres(p, s), b.PlageApres(p, s));
    }
}

TEST(EvalRess, AResourceTakenAgainReadsAsANewOne) {
  // Two days and a half: the last day is cut short.
  TEvalRess servi = Eval(TypeGenreRessource::Professeur, 50);
  // A course over the end of day 1, one on the short day, an unavailability.
  servi.AjouterOccupation(18, 4, false, Semaine(1));
  servi.AjouterOccupation(44, 2, true, Semaine(2));
  servi.AjouterIndisponibilite(25, 27, Semaine(52));
  EXPECT_EQ(servi.PlageAvant(22, 1), 0);
  EXPECT_TRUE(servi.CoursAvant(23, 1));
  EXPECT_TRUE(servi.CoursApres(17, 1));
  EXPECT_EQ(servi.PlageAvant(46, 2), 0);
  EXPECT_EQ(servi.PlageApres(40, 2), 3);

  servi.Initialiser(TypeGenreRessource::Classe);
  TEvalRess neuf = Eval(TypeGenreRessource::Classe, 50);
  ExpectMemesEnregistrements(servi, neuf);
  EXPECT_TRUE(servi.SemainesAutres().EstVide());
  EXPECT_TRUE(servi.SemainesFamille().EstVide());

  // Written again on other places of the same days, each as the new one.
  for (TEvalRess* e : {&servi, &neuf}) {
    e->AjouterOccupation(2, 1, false, Semaine(1));
    e->AjouterOccupation(30, 2, false, Semaine(2));
  }
  ExpectMemesEnregistrements(servi, neuf);
  const TypePoidsValeurPlace poids = Poids(100, 7, 3, 5);
  for (uint32_t p : {0u, 5u, 19u, 28u, 41u, 48u})
    EXPECT_EQ(servi.ValeurPlace(p, 2, poids, 2), neuf.ValeurPlace(p, 2, poids, 2)) << p;
}

TEST(EvalRess, RecordsOfSeveralWeeksWriteWhatEachWeekWrites) {
  // Each record over weeks 1, 2 and 52 at once on one side, week by week on
  // the other: courses side by side, over a half-day, past a day's end, an
  // unavailability between two courses.
  TypeDomaineHebdomadaire semaines = Semaine(1);
  semaines.Inclure(2);
  semaines.Inclure(52);
  TEvalRess ensemble = Eval(), parSemaine = Eval();
  const auto ajouter = [&](const TypeDomaineHebdomadaire& w) {
    TEvalRess& e = w == semaines ? ensemble : parSemaine;
    e.AjouterOccupation(4, 2, false, w);
    e.AjouterOccupation(6, 1, true, w);
    e.AjouterOccupation(9, 3, false, w);
    e.AjouterOccupation(38, 4, false, w);
    e.AjouterOccupation(50, 1, false, w);
    e.AjouterIndisponibilite(53, 56, w);
    e.AjouterOccupation(58, 2, false, w);
  };
  ajouter(semaines);
  for (int s : {1, 2, 52}) ajouter(Semaine(s));
  ExpectMemesEnregistrements(ensemble, parSemaine);
}

}  // namespace
}  // namespace vt
