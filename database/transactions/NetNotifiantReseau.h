#pragma once
// TNetNotifiantReseau: the network notifier of a base.

#include "foundation/object/Classe.h"

namespace vt {

class TCommandeModification;

// Receives, one by one, the commands written to the journal, for the other
// parties of a shared base. The network layer completes it.
class TNetNotifiantReseau : public TObject {
  VT_CLASSE(TNetNotifiantReseau, TObject)
 public:
  virtual void AjouterCommande(TCommandeModification* commande) {}
  // The end of a batch of notifications.
  virtual void FinNotification() {}
};

}  // namespace vt
