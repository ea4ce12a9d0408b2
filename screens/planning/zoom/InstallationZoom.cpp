#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

void InstallerEcranZoom() {
  EnregistrerCadre("TFicheAffichageGrilleZoom",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageGrilleZoom(parent); });
  TypePortsGrilleCours ports = PortsGrilleCours();
  // The zoom choice stays; the codes and resources belonged to the base closed.
  ports.OublierContenuGrillesZoom = [] { EtatZoom().Grilles = {}; };
  InstallerPortsGrilleCours(std::move(ports));
}

}  // namespace vt
