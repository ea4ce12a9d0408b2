#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "solver/screens/EcransCalcul.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt {

void InstallerEcranZoom() {
  EnregistrerCadre("TFicheAffichageGrilleZoom",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageGrilleZoom(parent); });
  TypePortsGrilleCours ports = PortsGrilleCours();
  // The zoom choice stays; the codes and resources belonged to the base closed.
  ports.OublierContenuGrillesZoom = [] { EtatZoom().Grilles = {}; };
  ports.RechercherCours = [](uint32_t cours) {
    if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->ChercherPermutationsCours(cours);
  };
  if (!ports.MontrerPlace)
    ports.MontrerPlace = [](uint32_t place) {
      if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->ChercherPermutationsPlace(place);
    };
  InstallerPortsGrilleCours(std::move(ports));
  // Place and arrange shows its search in the solver's progress window.
  FabriqueFenetrePlacerEtAmenager() = [] { return std::make_unique<TFichePlacerEtAmenager>(); };
}

}  // namespace vt
