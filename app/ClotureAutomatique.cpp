/*
 * Locks the elapsed weeks of the current base, then arms a single timed task for the next closing;
 * that task is built on the same function, so each pass prepares the following one.
 */
#include "app/ClotureAutomatique.h"

#include "app/TacheMinutee.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/settings/establishment/VerrouPeriode.h"
#include "screens/settings/rules/ReglesVerrouillage.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"

namespace vt {

namespace {

TTacheMinutee& Tache() {
  static TTacheMinutee t(ProgrammerClotureAutomatique);
  return t;
}

}  // namespace

void ProgrammerClotureAutomatique() {
  // Stopped before the checks: with no parameters or the setting off, nothing stays armed.
  if (!Tache().Arreter()) return;
  const TParametresTemps* t = ParametresTempsDe(BaseCourante());
  if (!t || !t->ClotureAutomatique()) return;
  // Copied before the call, to redraw the bar only if the locked weeks changed.
  const uint64_t avant = t->DomaineVerrouillage().Semaines();
  // A refusal (a session without the right) leaves the weeks as they are;
  // the timer still runs for the next week.
  try {
    ServiceParametresTemps()->CloturerLesSemainesEcoulees();
  } catch (...) {
  }
  if (t->DomaineVerrouillage().Semaines() != avant) ActualiserBarreDomaines();
  // One clock reading serves both the next date and the delay.
  const TDateTime maintenant = Maintenant();
  Tache().Armer(ProchaineClotureAutomatique(t->PremiereDate(), maintenant) - maintenant, 8);
}

void InstallerClotureAutomatique() {
  // The flag is ignored: either value recomputes everything from the current parameters.
  InstallerProgrammationCloture([](bool) { ProgrammerClotureAutomatique(); });
  Tache().SuivreBases();
}

bool ClotureAutomatiqueProgrammee() { return Tache().Programmee(); }

}  // namespace vt
