#include "diagnostics/servicetests/rules/SuitesTests.h"

#include "diagnostics/servicetests/rules/TestServiceVT_Calendrier.h"
#include "diagnostics/servicetests/rules/TestRechercheSalles.h"
#include "diagnostics/servicetests/rules/TestServiceVt_Cours.h"

namespace vt {

std::unique_ptr<TTestSuite> TTestsServices::Suite() {
  auto suite = std::make_unique<TTestSuite>("TTestsServices");
  suite->Ajouter(SuiteDe<TTestServiceCalendrier>());
  suite->Ajouter(SuiteDe<TTestServiceCivilite>());
  suite->Ajouter(SuiteDe<TTestServiceCours>());
  return suite;
}

std::unique_ptr<TTestSuite> TTestsCalcul::Suite() {
  auto suite = std::make_unique<TTestSuite>("TTestsCalcul");
  suite->Ajouter(SuiteDe<TTestRechercheSalles>());
  return suite;
}

}  // namespace vt
