/*
 * Installs the print lists, then registers four occupation and planning print screens, pairing
 * each screen class with a string equal to its class name, so renaming a class means changing both
 * halves of its line.
 */
#include "printing/screens/grids/InstallationGrilles.h"

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"

namespace vt {

void InstallerImpressionsGrilles() {
  InstallerListesImpression();
  EnregistrerFicheImpression<TFicheImpressionOccupation>("TFicheImpressionOccupation");
  EnregistrerFicheImpression<TFicheImpressionPlanningJour>("TFicheImpressionPlanningJour");
  EnregistrerFicheImpression<TFicheImpressionPlanningSemaine>("TFicheImpressionPlanningSemaine");
  EnregistrerFicheImpression<TFicheImpressionPlanningGeneral>("TFicheImpressionPlanningGeneral");
}

}  // namespace vt
