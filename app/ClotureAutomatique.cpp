#include "app/ClotureAutomatique.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/settings/establishment/VerrouPeriode.h"
#include "screens/settings/rules/ReglesVerrouillage.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"

namespace vt {

namespace {

// Owned by the application, so that it goes with it.
QTimer& Minuterie() {
  static QPointer<QTimer> m;
  if (!m) {
    m = new QTimer(QCoreApplication::instance());
    m->setSingleShot(true);
    QObject::connect(m, &QTimer::timeout, [] { ProgrammerClotureAutomatique(); });
  }
  return *m;
}

}  // namespace

void ProgrammerClotureAutomatique() {
  if (!QCoreApplication::instance()) return;
  Minuterie().stop();
  const TParametresTemps* t = ParametresTempsDe(BaseCourante());
  if (!t || !t->ClotureAutomatique()) return;
  const uint64_t avant = t->DomaineVerrouillage().Semaines();
  // A refusal (a session without the right) leaves the weeks as they are;
  // the timer still runs for the next week.
  try {
    ServiceParametresTemps()->CloturerLesSemainesEcoulees();
  } catch (...) {
  }
  if (t->DomaineVerrouillage().Semaines() != avant) ActualiserBarreDomaines();
  const TDateTime maintenant = Maintenant();
  const double ms = (ProchaineClotureAutomatique(t->PremiereDate(), maintenant) - maintenant) * 86400000.0;
  Minuterie().start(int(std::clamp(std::ceil(ms), 1000.0, 86400000.0 * 8)));
}

void InstallerClotureAutomatique() {
  InstallerProgrammationCloture([](bool) { ProgrammerClotureAutomatique(); });
  static bool abonne = false;
  if (abonne) return;
  abonne = true;
  AbonnerEtapeBase(TypeEtapeBase::ApresOuvertureMonoposte, [](TSupNetBase&) { ProgrammerClotureAutomatique(); });
  AbonnerEtapeBase(TypeEtapeBase::AvantViderMonoposte, [](TSupNetBase&) {
    if (QCoreApplication::instance()) Minuterie().stop();
  });
}

bool ClotureAutomatiqueProgrammee() { return QCoreApplication::instance() && Minuterie().isActive(); }

}  // namespace vt
