#include "foundation/services/CrochetsEcrans.h"

#include <utility>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

struct TCrochets {
  TCrochetEcran viderSelection;
  TCrochetEcran tauxOccupation;
  TCrochetEcran affichageCourant;
  bool placementInteractif = true;
};
VT_INSTANCE_STATIQUE(Crochets, TCrochets)

// A copy runs, so that a handler may install another in its place.
void Appeler(const TCrochetEcran& installe) {
  const TCrochetEcran crochet = installe;
  if (crochet) crochet();
}

}  // namespace

void ViderSelectionListeCours() { Appeler(Crochets().viderSelection); }
TCrochetEcran InstallerViderSelectionListeCours(TCrochetEcran crochet) {
  return std::exchange(Crochets().viderSelection, std::move(crochet));
}

void CalculerTauxOccupationRessources() { Appeler(Crochets().tauxOccupation); }
TCrochetEcran InstallerCalculTauxOccupationRessources(TCrochetEcran crochet) {
  return std::exchange(Crochets().tauxOccupation, std::move(crochet));
}

void ActualiserAffichageCourant() { Appeler(Crochets().affichageCourant); }
TCrochetEcran InstallerActualisationAffichageCourant(TCrochetEcran crochet) {
  return std::exchange(Crochets().affichageCourant, std::move(crochet));
}

bool PlacementInteractif() { return Crochets().placementInteractif; }
bool DefinirPlacementInteractif(bool interactif) {
  return std::exchange(Crochets().placementInteractif, interactif);
}

}  // namespace vt
