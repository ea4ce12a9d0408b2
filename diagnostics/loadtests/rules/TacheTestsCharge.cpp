/*
 * Repeats the load tests: the timer task, once due, asks the tester to resume its run.
 */
#include "diagnostics/loadtests/rules/TacheTestsCharge.h"

namespace vt {

TTacheTestsCharge::TTacheTestsCharge(ITesteurDeCharge& testeur, int32_t periodeMinutes) : testeur_(testeur) {
  // The period comes first, since the start is computed from it.
  DefinirPeriodeMinutes(periodeMinutes);
  DefinirDebut(MaintenantTaches() + Periode());
  AjouterParticipant(this);
}

void TTacheTestsCharge::SetActif(bool actif) {
  if (actif) DefinirDebut(MaintenantTaches() + Periode());
  TTacheSauvegarde::SetActif(actif);
}

// Suspensions are counted, so each needs its own release; a release too many is ignored.
void TTacheTestsCharge::Suspendre(bool suspendre) {
  if (suspendre)
    ++suspensions_;
  else if (suspensions_ > 0)
    --suspensions_;
}

bool TTacheTestsCharge::PeutExecuter() { return testeur_.PeutLancer() && Actif() && suspensions_ == 0; }

void TTacheTestsCharge::ExecuterEnAttente() {
  if (!EstSuspendue()) return;
  // PeutExecuter requires zero suspensions, so one level is lifted for the base call and then
  // restored.
  Suspendre(false);
  TTacheSauvegarde::ExecuterEnAttente();
  Suspendre(true);
}

std::string TTacheTestsCharge::Traiter() {
  testeur_.Lancer(0, true);
  return std::string();
}

}  // namespace vt
