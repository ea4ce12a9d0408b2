#include "screens/planning/zoom/CommandePlacerEtAmenager.h"

#include "data/commun/TableEntite.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/FicheSelection.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt {

namespace {
bool CoursChoisiSurLaGrille(TGrilleZoom& g) {
  const TBlocDeplacement* bloc = g.BlocDeplacement();
  TypeCoursXi c{};
  return bloc && bloc->NumeroCours && g.FicheCours && TCours::Lire(bloc->NumeroCours, c);
}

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
  if (!g) return false;
  // The command works on the course framed on the grid: a grid only showing
  // a resource's timetable has none yet, and the planner is told to pick one.
  if (!CoursChoisiSurLaGrille(*g)) {
    MessageGrille(EcrAffGrilleZoomPlacerSansCours.Texte(), SupConstPlacerEtAmenager.Texte(), GB_Information);
    return false;
  }
  return PlacerEtAmenagerCours(*g);
}

}  // namespace vt
