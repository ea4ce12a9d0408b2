#include "screens/planning/zoom/AffichageGrilleZoom.h"

namespace vt {

void InstallerEcranZoom() {
  EnregistrerCadre("TFicheAffichageGrilleZoom",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageGrilleZoom(parent); });
}

}  // namespace vt
