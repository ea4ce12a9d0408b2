// The test base starts on the grid the tests count their places on, whatever
// grid the base open before them left to the program: run from the internal
// menu after a base of short days was open, the course tests must pass as
// they do on a fresh program.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/creation/ParametrageCreation.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBase.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

namespace vt {
namespace {

TEST(BaseDeTests, StartsOnTheDefaultGridAfterABaseOfShortDays) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  // The planner's base: four places a day, one an hour.
  TSupParametrageCreationBase creation;
  creation.PlacesParHeure = 1;
  creation.HeuresParJour = 4;
  creation.NomFichier = RepertoireTemporaire() + "JoursCourts.vlt";
  TNetBase* ouverte = NetBaseApplication(0);
  ASSERT_NE(ouverte, nullptr);
  ouverte->CreerVide(creation.NomFichier, {}, nullptr, &creation);
  ASSERT_EQ(PlacesParJour(), 4u);

  // The tests that count on more than four places a day: a course of 8
  // places, wishes on places 0 to 5.
  const std::set<std::string> concernes = {
      "TesterCreer", "TesterModifierDureeTableau", "TesterModifierDureeTableauAvecFractionnement",
      "TesterModifierDureeTableauAvecCompactage", "TesterSupprimerDisponibilitesDuGenre"};
  std::unique_ptr<TTestSuite> suite = TTestsServices::Suite();
  int executes = 0;
  for (TTestMethode* test : TestsDe(*suite)) {
    if (test->Parent()->Nom() != "TTestServiceCours" || !concernes.count(test->Nom())) continue;
    ++executes;
    std::unique_ptr<TEchecTest> echec = test->ExecuterSeul();
    EXPECT_FALSE(echec) << test->Nom() << " : " << (echec ? echec->Message : std::string());
  }
  EXPECT_EQ(executes, int(concernes.size()));
  // The test base stays the open base, on its own grid.
  EXPECT_EQ(PlacesParJour(), PlacesParJourDefaut);
  EXPECT_EQ(HeuresParJour(), HeuresParJourDefaut);
}

}  // namespace
}  // namespace vt
