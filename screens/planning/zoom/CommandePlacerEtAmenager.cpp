#include "screens/planning/zoom/CommandePlacerEtAmenager.h"

#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/FicheSelection.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt {

namespace {
TGrilleZoom* GrilleDuPlanning(const TCadrePlanning* planning) {
  return planning && planning->isVisible() ? planning->Grille() : nullptr;
}
}  // namespace

TGrilleZoom* GrillePlacerEtAmenager() {
  // From the highest to the lowest: the first shown answers.
  if (TGrilleZoom* g = GrilleDuPlanning(TFicheAffichagePlanningHebdomadaire::Instance())) return g;
  if (TGrilleZoom* g = GrilleDuPlanning(TFicheAffichagePlanningRessource::Instance())) return g;
  if (TGrilleZoom* g = GrilleDuPlanning(TFicheAffichagePlanningGeneral::Instance())) return g;
  if (TGrilleZoom* g = GrilleDuPlanning(TFicheAffichagePlanning::Instance())) return g;
  if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance(); z && z->isVisible())
    return z->Grille(1)->Grille();
  return nullptr;
}

bool CommandePlacerEtAmenager() {
  TFicheSelection::Instance().hide();
  TGrilleZoom* g = GrillePlacerEtAmenager();
  return g && PlacerEtAmenagerCours(*g);
}

}  // namespace vt
