#include "screens/planning/plannings/PlanningHebdomadaire.h"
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
  // The title over the grid, a labelled grid's or the weekly planning's.
  ports.ActualiserCoursNonPlaces = [](TGrilleZoom& grille) {
    for (QWidget* w = grille.parentWidget(); w; w = w->parentWidget()) {
      if (auto* l = dynamic_cast<TGrilleZoomAvecLabel*>(w)) return l->ActualiserBoutonNonPlaces();
      if (auto* h = dynamic_cast<TFicheAffichagePlanningHebdomadaire*>(w)) return h->ActualiserBoutonNonPlaces();
    }
  };
  InstallerPortsGrilleCours(std::move(ports));
  // Place and arrange shows its search in the solver's progress window.
  FabriqueFenetrePlacerEtAmenager() = [] { return std::make_unique<TFichePlacerEtAmenager>(); };
}

}  // namespace vt
