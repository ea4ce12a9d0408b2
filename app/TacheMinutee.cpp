/*
 * A single-shot timer, made at first use, calls the task once per arming, and arming it again
 * restarts the wait. A task that is to repeat has to go through Armer each time.
 */
#include "app/TacheMinutee.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "base/product/SupNetBase.h"

namespace vt {

// Owned by the application, so that it goes with it.
QTimer& TTacheMinutee::Minuterie() {
  if (!minuterie_) {
    minuterie_ = new QTimer(QCoreApplication::instance());
    minuterie_->setSingleShot(true);
    QObject::connect(minuterie_, &QTimer::timeout, [t = tache_] { t(); });
  }
  return *minuterie_;
}

bool TTacheMinutee::Arreter() {
  if (!QCoreApplication::instance()) return false;
  Minuterie().stop();
  return true;
}

void TTacheMinutee::Armer(TDateTime delai, double plafond) {
  const double ms = delai * 86400000.0;
  // Rounded up to whole milliseconds: with a ceiling of 1, half a day gives 43200000 and a zero or
  // negative delay 1000. The ceiling must be at least one second, and under about 24.8 days to fit
  // an int.
  Minuterie().start(int(std::clamp(std::ceil(ms), 1000.0, 86400000.0 * plafond)));
}

void TTacheMinutee::SuivreBases() {
  if (abonne_) return;
  abonne_ = true;
  AbonnerEtapeBase(TypeEtapeBase::ApresOuvertureMonoposte, [t = tache_](TSupNetBase&) { t(); });
  AbonnerEtapeBase(TypeEtapeBase::AvantViderMonoposte, [this](TSupNetBase&) { Arreter(); });
}

bool TTacheMinutee::Programmee() const { return QCoreApplication::instance() && minuterie_ && minuterie_->isActive(); }

}  // namespace vt
