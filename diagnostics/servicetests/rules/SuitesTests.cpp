/*
 * Assembles the two suites handed to the test runner, one for the services and one for the room
 * search. Each call builds a fresh tree of tests that belongs to the caller, so the ticks and
 * results of one window do not carry over to the next.
 */
#include "diagnostics/servicetests/rules/SuitesTests.h"

#include "diagnostics/servicetests/rules/TestServiceVT_Calendrier.h"
#include "diagnostics/servicetests/rules/TestServiceVT_Eleve.h"
#include "diagnostics/servicetests/rules/TestServiceVT_Famille.h"
#include "diagnostics/servicetests/rules/TestRechercheSalles.h"
#include "diagnostics/servicetests/rules/TestServiceVt_Cours.h"

namespace vt {

std::unique_ptr<TTestSuite> TTestsServices::Suite() {
  auto suite = std::make_unique<TTestSuite>("TTestsServices");
  // A new test class has to be added by hand here, at the place where it should run, and its
  // header included above; otherwise it stays out of the suite.
  suite->Ajouter(SuiteDe<TTestServiceCalendrier>());
  suite->Ajouter(SuiteDe<TTestServiceCivilite>());
  suite->Ajouter(SuiteDe<TTestServiceCours>());
  suite->Ajouter(SuiteDe<TTestServiceDocumentJoint>());
  suite->Ajouter(SuiteDe<TTestServiceEleve>());
  suite->Ajouter(SuiteDe<TTestServiceEtablissement>());
  suite->Ajouter(SuiteDe<TTestServiceGenreEtablissement>());
  suite->Ajouter(SuiteDe<TTestServiceFamille>());
  suite->Ajouter(SuiteDe<TTestServiceLieu>());
  suite->Ajouter(SuiteDe<TTestServicePays>());
  suite->Ajouter(SuiteDe<TTestServicePonderation>());
  suite->Ajouter(SuiteDe<TTestServiceProgramme>());
  suite->Ajouter(SuiteDe<TTestServiceProgrammeContenu>());
  suite->Ajouter(SuiteDe<TTestServiceSousFamille>());
  suite->Ajouter(SuiteDe<TTestServiceTypologieCours>());
  return suite;
}

std::unique_ptr<TTestSuite> TTestsCalcul::Suite() {
  // Kept apart from the services' tests so that either suite can be run without the other.
  auto suite = std::make_unique<TTestSuite>("TTestsCalcul");
  suite->Ajouter(SuiteDe<TTestRechercheSalles>());
  return suite;
}

}  // namespace vt
