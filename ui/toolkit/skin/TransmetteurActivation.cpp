#include "ui/toolkit/skin/TransmetteurActivation.h"

#include <QWidget>

namespace vt {

void TQLTransmetteurActivation::Transmettre(QWidget* conteneur, bool actif) {
  for (QObject* o : conteneur->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (!enfant || enfant->isWindow()) continue;
    enfant->setEnabled(actif);
    // A child with its own relay passes the state on when its state changes.
    if (!dynamic_cast<ITransmetteurActivation*>(enfant)) Transmettre(enfant, actif);
  }
}

void TQLTransmetteurActivation::TransmettreActivation(bool actif) {
  if (!conteneur_) return;
  Transmettre(conteneur_, actif);
  if (actif && surActivation_) surActivation_(conteneur_);
  conteneur_->update();
}

}  // namespace vt
