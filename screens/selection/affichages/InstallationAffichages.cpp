/*
 * Installs the parts display, then registers under a frame name the function that builds its list
 * as a child of the given parent.
 */
#include "screens/selection/affichages/InstallationAffichages.h"

#include "screens/selection/affichages/AffLstParties.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

void InstallerAffichagesSelection() {
  InstallerAffichageParties();
  EnregistrerCadre("TFicheAffLstParties",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffLstParties(parent); });
}

}  // namespace vt
