/*
 * Answers the console's questions about the program, mostly through the ports, and registers the
 * load tests. The console lists and runs tests in the order they are added, so the sequence of
 * calls in EnregistrerTestsDeCharge is the running order within each group.
 */
#include "diagnostics/loadtests/rules/GestionnaireTestsCharge.h"

#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "diagnostics/loadtests/rules/TacheTestsCharge.h"
#include "diagnostics/loadtests/rules/TestsChargeGenres.h"
#include "diagnostics/loadtests/rules/TestsChargeParticuliers.h"

namespace vt {

bool TGestionnaireTestDeChargeVT::BaseChargee(int32_t) { return BaseChargeeTestsCharge(); }

bool TGestionnaireTestDeChargeVT::GroupeCourant(uint8_t& groupe) {
  // Without a main window the base is edited.
  const uint8_t mode = PortsTestsCharge().ModeAcces ? PortsTestsCharge().ModeAcces() : 1;
  // Any mode but 1 gives the consultation list; GTC_ModeExclusif is not answered here.
  groupe = mode == 1 ? GTC_AccesModification : GTC_AccesConsultation;
  return true;
}

std::unique_ptr<TTacheTestsCharge> TGestionnaireTestDeChargeVT::CreerTache(ITesteurDeCharge& testeur) {
  // The task keeps the tester by reference, so the tester must outlive it.
  return std::make_unique<TTacheTestsCharge>(testeur, PeriodeTacheMinutes);
}

bool EnregistrerTestsDeCharge(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire) {
  EnregistrerCreationsParGenre(testeur, gestionnaire);
  // Registration selects a test; Reinitialiser(false, false) deselects it again, so it waits for
  // the user to tick it.
  TTestDeCharge::Creer<TTestDeChargePermuterAffichageVT>(testeur, gestionnaire, true)->Reinitialiser(false, false);
  EnregistrerModificationsParGenre(testeur, gestionnaire);
  TTestDeCharge::Creer<TTestDeChargePassageModeExclusif>(testeur, gestionnaire)->Reinitialiser(false, false);
  TTestDeCharge::Creer<TTestDeChargeLancerCalculSimpleExclusifVT>(testeur, gestionnaire)->Reinitialiser(false, false);
  TTestDeCharge::Creer<TTestDeChargeQuitterModeExclusif>(testeur, gestionnaire)->Reinitialiser(false, false);
  EnregistrerSuppressionsParGenre(testeur, gestionnaire);
  TTestDeCharge::Creer<TTestDeChargePermuterAffichageVT>(testeur, gestionnaire, false);
  return true;
}

}  // namespace vt
