#include "base/SessionsDeTravail.h"

#include "database/bases/NetBase.h"

namespace vt {

bool TSupSessionDeTravailMonoposte::PeutEtreModifiee() { return Base() && !Base()->ModeClientServeur(); }

}  // namespace vt
