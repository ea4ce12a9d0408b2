/*
 * Starts the application services from the event dispatcher's own signals, through connections
 * that Activer drops and makes again on each call. Executer is the single gate: it refuses a pass
 * at another loop level, on another thread, during an event or inside a running pass.
 */
#include "app/PasseOisive.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <exception>

#include "foundation/services/EvenementException.h"
#include "foundation/services/ServiceQuarlo.h"

namespace vt {

namespace {
int niveauPasse = -1;
// A count, not a flag: when an event delivered inside another ends, the outer one must still hold
// the pass back.
int evenementsEnCours = 0;
bool passeEnCours = false;
QMetaObject::Connection attente, reveil;
}  // namespace

TPasseOisive::TTraitementEvenement::TTraitementEvenement() noexcept { ++evenementsEnCours; }
TPasseOisive::TTraitementEvenement::~TTraitementEvenement() { --evenementsEnCours; }

void TPasseOisive::Activer(int niveau, bool auReveil) {
  QObject::disconnect(attente);
  QObject::disconnect(reveil);
  niveauPasse = niveau;
  if (niveau < 0) return;
  QAbstractEventDispatcher* distributeur = QAbstractEventDispatcher::instance();
  if (!distributeur) return;
  // Connected directly: the dispatcher calls the pass itself, outside every
  // event, before it waits.
  attente = QObject::connect(distributeur, &QAbstractEventDispatcher::aboutToBlock, [] { Executer(); });
  if (auReveil) reveil = QObject::connect(distributeur, &QAbstractEventDispatcher::awake, [] { Executer(); });
}

bool TPasseOisive::Executer() {
  if (niveauPasse < 0 || evenementsEnCours > 0 || passeEnCours) return false;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return false;
  if (QThread::currentThread()->loopLevel() != niveauPasse) return false;
  passeEnCours = true;
  try {
    TServicesApplication::Executer(0);
    TServicesApplication::Executer(1);
  } catch (...) {
    // A throw from kind 0 skips kind 1, yet the flag is still cleared below and the pass counts as
    // run.
    TraiterExceptionApplication(nullptr, std::current_exception());
  }
  passeEnCours = false;
  return true;
}

}  // namespace vt
