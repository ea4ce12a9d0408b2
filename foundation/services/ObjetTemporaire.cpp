#include "foundation/services/ObjetTemporaire.h"

namespace vt {

namespace {
TCrochetsCollecte crochets;

bool Ajouter(TObjetTemporaire* objet) {
  if (crochets.Ajouter) return crochets.Ajouter(objet);
  objet->MarquerCollecte(true);
  return true;
}

bool Retirer(TObjetTemporaire* objet) {
  if (crochets.Retirer) return crochets.Retirer(objet);
  objet->MarquerCollecte(false);
  return true;
}
}  // namespace

TCrochetsCollecte InstallerCrochetsCollecte(TCrochetsCollecte nouveaux) {
  TCrochetsCollecte anciens = crochets;
  crochets = nouveaux;
  return anciens;
}

TObjetTemporaire::TObjetTemporaire(bool collecte, bool libererAZero, IInterface* controleur)
    : TObjetInterfacable(controleur, libererAZero) {
  if (collecte) Ajouter(this);
}

TObjetTemporaire::~TObjetTemporaire() {
  // An object deleted without Detruire still leaves its collector.
  if (collecte_) Retirer(this);
}

void TObjetTemporaire::SetCollecte(bool valeur) {
  if (valeur == collecte_) return;
  if (valeur) Ajouter(this);
  else Retirer(this);
}

void TObjetTemporaire::AvantDestruction() {
  SetCollecte(false);
  TObjetInterfacable::AvantDestruction();
}

}  // namespace vt
