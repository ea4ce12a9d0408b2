/*
 * Ties an object's registration with the collector to its life: the constructor may register it,
 * SetCollecte moves it in or out, and destruction takes it out.
 */
#include "foundation/services/ObjetTemporaire.h"

#include "foundation/services/RamasseMiettes.h"

namespace vt {

TObjetTemporaire::TObjetTemporaire(bool collecte, bool libererAZero, IInterface* controleur)
    : TObjetInterfacable(controleur, libererAZero) {
  if (collecte) TSingletonRamasseMiettes::AjouterObjet(this);
}

TObjetTemporaire::~TObjetTemporaire() {
  // An object deleted without Detruire still leaves its collector.
  if (collecte_) TSingletonRamasseMiettes::RetirerObjet(this);
}

VT_INTERFACES_DEFINIES(TObjetTemporaire, IMarquageCollecte, IObjetTemporaire)

void TObjetTemporaire::SetCollecte(bool valeur) {
  if (valeur == collecte_) return;
  if (valeur)
    TSingletonRamasseMiettes::AjouterObjet(this);
  else
    TSingletonRamasseMiettes::RetirerObjet(this);
}

void TObjetTemporaire::AvantDestruction() {
  // Leaving here clears the mark through the collector, so the destructor does not remove the
  // object a second time.
  SetCollecte(false);
  TObjetInterfacable::AvantDestruction();
}

VT_CLASSE_INSTANCIEE(TObjetTemporaire)
}  // namespace vt
