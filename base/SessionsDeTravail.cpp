/*
 * Anchors both session classes in this unit and bases the single-user answer on the base's current
 * mode.
 */
#include "base/SessionsDeTravail.h"

#include "database/bases/NetBase.h"

namespace vt {

TSupSessionDeTravail::TSupSessionDeTravail(IInterface* controleur) : TNetSessionDeTravail(controleur) {}
TSupSessionDeTravail::~TSupSessionDeTravail() = default;

TSupSessionDeTravailMonoposte::TSupSessionDeTravailMonoposte(IInterface* controleur)
    : TSupSessionDeTravail(controleur) {}
TSupSessionDeTravailMonoposte::~TSupSessionDeTravailMonoposte() = default;

// Without a base the answer is false, and the null test must come before the mode is read.
bool TSupSessionDeTravailMonoposte::PeutEtreModifiee() { return Base() && !Base()->ModeClientServeur(); }

}  // namespace vt
