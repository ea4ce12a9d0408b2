// The console's runs over timers and a clock of the tests: the choices of
// counts and periods, a single run and a periodic one re-armed after each
// run, a change of period, stopping, resuming and starting again, the
// selection clicks, and the task that retries while a run goes on.

#include <gtest/gtest.h>

#include "tests/diagnostics/loadtests/rules/ChargeEssai.h"

namespace vt {
namespace {

using essai::TGestionnaireEssai;
using essai::THorlogeEssai;
using essai::TTestEssai;

struct TConsoleEssai {
  THorlogeEssai horloge;
  TConsoleTestsCharge console;
  std::shared_ptr<TGestionnaireEssai> gestionnaire = std::make_shared<TGestionnaireEssai>();
  std::vector<std::shared_ptr<TTestEssai>> tests;
  std::shared_ptr<TTestEssai> consultation;
  TConsoleEssai() {
    console.DefinirGestionnaire(gestionnaire);
    for (const char* nom : {"A", "B", "C", "D"})
      tests.push_back(TTestDeCharge::Creer<TTestEssai>(console, gestionnaire, nom, GTC_AccesModification));
    consultation = TTestDeCharge::Creer<TTestEssai>(console, gestionnaire, "E", GTC_AccesConsultation);
    // D is not selected.
    tests[3]->Activer(false);
  }
  std::vector<int> Executions() const {
    std::vector<int> e;
    for (const auto& t : tests) e.push_back(t->executions);
    return e;
  }
  // The task's own timer (the first that it made) and its retry timer.
  essai::TMinuterieEssai& Minuterie(size_t i) { return *essai::MinuteriesEssai().at(i); }
};

TEST(ConsoleTestsCharge, ChoicesOfCountsAndPeriods) {
  EXPECT_EQ(TConsoleTestsCharge::PeriodesMinutes(), (std::vector<int32_t>{1, 2, 3, 4, 5, 8, 10, 15, 20, 30, 40, 50}));
  EXPECT_EQ(TConsoleTestsCharge::NombresEntites().size(), 20u);
  TConsoleTestsCharge console;
  EXPECT_EQ(console.NombreEntites(), 40);
  for (int32_t sansChoix : {-1, 20}) {
    console.ChoisirNombreEntites(sansChoix);
    EXPECT_EQ(console.NombreEntites(), 500);
  }
  console.ChoisirNombreEntites(19);
  EXPECT_EQ(console.NombreEntites(), 10000);
}

TEST(ConsoleTestsCharge, OneShotRunsTheSelectedTestsOfTheCurrentGroupOnce) {
  TConsoleEssai e;
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(e.consultation->executions, 0);
  EXPECT_FALSE(e.console.TacheActive());
  EXPECT_FALSE(e.console.EnCours());
  EXPECT_EQ(e.gestionnaire->debuts, 1);
  EXPECT_EQ(e.gestionnaire->fins, 1);
  EXPECT_EQ(e.gestionnaire->terminesFaux, 3);
  EXPECT_EQ(e.gestionnaire->terminesVrai, 1);
  EXPECT_EQ(e.tests[0]->Etat(), ETC_Reussi);
  EXPECT_EQ(e.tests[3]->Etat(), ETC_NonSelectionne);
  const auto boutons = e.console.EtatBoutons(false, false);
  EXPECT_FALSE(boutons.arreter);
  EXPECT_FALSE(boutons.reprendre);
  EXPECT_EQ(boutons.titre, "Tests Charge");

  // The consultation list runs when the main window only consults.
  e.gestionnaire->groupe = GTC_AccesConsultation;
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.consultation->executions, 1);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
}

TEST(ConsoleTestsCharge, PeriodicRunsAtOnceThenEveryPeriodAfterTheEnd) {
  TConsoleEssai e;
  e.console.ChoisirPeriodicite(5);  // 5 minutes
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
  ASSERT_TRUE(e.console.TacheActive());
  auto boutons = e.console.EtatBoutons(false, false);
  EXPECT_TRUE(boutons.arreter);
  EXPECT_EQ(boutons.titre, "Tests Charge - Prochain lancement à 12:05:00");

  // Nothing before the time; at the time, the whole run again (resuming a
  // finished group starts it again).
  e.horloge.AvancerMinutes(3);
  EXPECT_TRUE(e.Minuterie(0).Declencher());
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
  e.horloge.AvancerMinutes(2.0001);
  EXPECT_TRUE(e.Minuterie(0).Declencher());
  EXPECT_EQ(e.Executions(), (std::vector<int>{2, 2, 2, 0}));
  // The next run is one period after the end of this one.
  EXPECT_EQ(e.console.EtatBoutons(false, false).titre, "Tests Charge - Prochain lancement à 12:10:00");
  EXPECT_TRUE(e.Minuterie(0).Armee());

  // "Arrêter" makes the task inactive.
  e.console.LancerOuArreter(false);
  EXPECT_FALSE(e.console.TacheActive());
  EXPECT_FALSE(e.Minuterie(0).Armee());
  boutons = e.console.EtatBoutons(false, false);
  EXPECT_FALSE(boutons.arreter);
  EXPECT_EQ(boutons.titre, "Tests Charge");
}

TEST(ConsoleTestsCharge, AChangeOfPeriodReArmsTheTaskAndStays) {
  TConsoleEssai e;
  e.console.ChoisirPeriodicite(5);
  e.console.LancerOuArreter(false);
  e.console.ChoisirPeriodicite(6);  // 8 minutes
  EXPECT_NEAR(e.console.Tache()->Periode() * 1440.0, 8.0, 1e-9);
  EXPECT_TRUE(e.console.TacheActive());
  EXPECT_EQ(e.console.EtatBoutons(false, false).titre, "Tests Charge - Prochain lancement à 12:08:00");
  e.console.LancerOuArreter(false);
  e.console.LancerOuArreter(false);
  EXPECT_NEAR(e.console.Tache()->Periode() * 1440.0, 8.0, 1e-9);
  // "OneShot" makes it inactive with the hour's period.
  e.console.ChoisirPeriodicite(0);
  EXPECT_FALSE(e.console.TacheActive());
  EXPECT_NEAR(e.console.Tache()->Periode() * 1440.0, 60.0, 1e-9);
}

TEST(ConsoleTestsCharge, StopResumeAndStartAgain) {
  TConsoleEssai e;
  // "Arrêter" pressed while B runs: the run ends after B.
  e.tests[1]->action = [&] { e.console.LancerOuArreter(false); };
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(e.console.Curseur(GTC_AccesModification), 1);
  EXPECT_FALSE(e.console.ArretDemande());
  EXPECT_TRUE(e.console.EtatBoutons(false, false).reprendre);
  e.tests[1]->action = nullptr;

  // "Reprendre": on from C, A and B keep their results.
  e.console.LancerOuArreter(true);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(e.console.Curseur(GTC_AccesModification), -1);

  // "Lancer": the group re-armed and run from its first test.
  e.tests[0]->action = [&] { EXPECT_EQ(e.tests[2]->Etat(), ETC_AFaire); };
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.Executions(), (std::vector<int>{2, 2, 2, 0}));
}

TEST(ConsoleTestsCharge, ClicksOnTheFirstColumnSelect) {
  TConsoleEssai e;
  // The title cell: the opposite of the first test's selection for every test.
  e.console.BasculerSelection(GTC_AccesModification, -1);
  for (const auto& t : e.tests) EXPECT_EQ(t->Etat(), ETC_NonSelectionne);
  e.console.BasculerSelection(GTC_AccesModification, -1);
  for (const auto& t : e.tests) EXPECT_EQ(t->Etat(), ETC_AFaire);
  e.console.BasculerSelection(GTC_AccesModification, 2);
  EXPECT_FALSE(e.tests[2]->EstActive());
  e.console.LancerOuArreter(false);
  EXPECT_EQ(e.Executions(), (std::vector<int>{1, 1, 0, 1}));
  // A test that ran is not unselected by a click on another's row.
  e.console.BasculerSelection(GTC_AccesModification, 2);
  EXPECT_EQ(e.tests[2]->Etat(), ETC_AFaire);
  EXPECT_EQ(e.tests[0]->Etat(), ETC_Reussi);
}

TEST(ConsoleTestsCharge, TheTaskRetriesWhileARunGoesOn) {
  TConsoleEssai e;
  e.console.ChoisirPeriodicite(1);
  e.console.LancerOuArreter(false);
  ASSERT_EQ(e.Executions(), (std::vector<int>{1, 1, 1, 0}));
  // The period comes while B runs, started by hand with "Reprendre".
  e.tests[0]->Executer(false);
  e.tests[1]->action = [&] {
    e.horloge.AvancerMinutes(1);
    EXPECT_TRUE(e.Minuterie(0).Declencher());
    EXPECT_TRUE(e.Minuterie(1).Armee());
    EXPECT_EQ(e.Minuterie(1).delai, TTacheSauvegarde::DelaiNouvelEssaiMs);
  };
  e.console.LancerTests(false);
  e.tests[1]->action = nullptr;
  EXPECT_EQ(e.Executions(), (std::vector<int>{2, 2, 2, 0}));
  // Ten seconds later the run is over: the waiting run goes.
  EXPECT_TRUE(e.Minuterie(1).Declencher());
  EXPECT_EQ(e.Executions(), (std::vector<int>{3, 3, 3, 0}));
  EXPECT_FALSE(e.Minuterie(1).Armee());
}

TEST(ConsoleTestsCharge, ANewManagerGivesANewInactiveTask) {
  TConsoleEssai e;
  e.console.ChoisirPeriodicite(5);
  e.console.LancerOuArreter(false);
  ASSERT_TRUE(e.console.TacheActive());
  auto autre = std::make_shared<TGestionnaireEssai>();
  e.console.DefinirGestionnaire(autre);
  EXPECT_EQ(autre->taches, 1);
  EXPECT_FALSE(e.console.TacheActive());
  EXPECT_EQ(e.console.Tests().size(), 5u) << "the tests stay";
}

}  // namespace
}  // namespace vt
