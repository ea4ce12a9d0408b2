#pragma once
// The product's manager of the load tests: which list runs (the
// modification list while the main window edits the base, the consultation
// list otherwise), whether the base is loaded, and the repetition task; and
// the registration of every load test in the order of the lists and runs.

#include <memory>

#include "diagnostics/loadtests/rules/ContratsTestsCharge.h"

namespace vt {

class TGestionnaireTestDeChargeVT : public IGestionnaireTestsCharge {
 public:
  static constexpr int32_t PeriodeTacheMinutes = 60;
  void SignalerEnCours(bool) override {}
  void SignalerTermine(bool) override {}
  bool BaseChargee(int32_t indiceBase) override;
  bool PeutContinuer() override { return true; }
  bool GroupeCourant(uint8_t& groupe) override;
  std::unique_ptr<TTacheTestsCharge> CreerTache(ITesteurDeCharge& testeur) override;
};

// Creates every load test once with the tester and the manager; true.
bool EnregistrerTestsDeCharge(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire);

}  // namespace vt
