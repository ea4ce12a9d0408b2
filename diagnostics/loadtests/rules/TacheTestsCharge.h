#pragma once
// The repetition of the load tests: a backup task of the program's own timer
// that starts the whole run again, resuming, at every period; while a run is
// in progress it retries every ten seconds.

#include <cstdint>

#include "diagnostics/loadtests/rules/ContratsTestsCharge.h"
#include "foundation/services/TacheSauvegarde.h"

namespace vt {

class TTacheTestsCharge : public TTacheSauvegarde, private IParticipantTachePlanifiee {
 public:
  TTacheTestsCharge(ITesteurDeCharge& testeur, int32_t periodeMinutes);
  // Activation starts the period from now.
  void SetActif(bool actif) override;
  void Suspendre(bool suspendre);
  bool EstSuspendue() const { return suspensions_ != 0; }
  // Period in minutes.
  void DefinirPeriodeMinutes(int32_t minutes) { DefinirPeriode(TDateTime(minutes) / 1440.0); }

 protected:
  bool PeutExecuter() override;
  void ExecuterEnAttente() override;

 private:
  std::string Traiter() override;
  ITesteurDeCharge& testeur_;
  uint32_t suspensions_ = 0;
};

}  // namespace vt
