/*
 * Answers stop polls by count or deadline, and counts each round of application message
 * processing.
 */
#include "solver/search/InterfacesCalculateur.h"

#include "database/bases/NetBaseApplication.h"

namespace vt {

bool TProgressionSansFenetre::Interrompu() {
  ++sondages_;
  // With >=, polls after the n-th also stop.
  if (sondageArret_ != 0 && sondages_ >= sondageArret_) return true;
  return aEcheance_ && THorloge::now() >= echeance_;
}

void TProgressionSansFenetre::TraiterMessages() {
  ++messagesTraites;
  TraiterMessagesApplication();
}

}  // namespace vt
