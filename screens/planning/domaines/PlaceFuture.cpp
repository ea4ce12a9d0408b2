/*
 * Finds the target place of a course block being moved: PlaceFutureDesGrilles reduces the shown
 * grids to plain records, and PlaceFutureDesBlocs, which touches no grid, picks the answer from
 * them.
 */
#include "screens/planning/domaines/PlaceFuture.h"

#include <algorithm>

#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {

uint32_t PlaceFutureDesBlocs(const std::vector<TypeBlocMobileGrille>& grilles, uint32_t aucune) {
  // One timetable grid in the list rules out the planning grids, even if its block is hidden: a
  // hidden timetable block followed by a visible planning block with target 12 gives `aucune`.
  const bool zoom = std::any_of(grilles.begin(), grilles.end(), [](const auto& g) { return g.zoom; });
  for (const TypeBlocMobileGrille& g : grilles) {
    if (g.zoom != zoom || !g.visible) continue;
    // A block of the timetable display that has not left its start moves nothing.
    if (zoom && g.cible == g.depart) return aucune;
    return g.cible;
  }
  return aucune;
}

uint32_t PlaceFutureDesGrilles(uint32_t aucune) {
  std::vector<TypeBlocMobileGrille> blocs;
  auto ajouter = [&blocs](TGrilleZoom* g, bool zoom) {
    const TBlocDeplacement* b = g ? g->BlocDeplacement() : nullptr;
    blocs.push_back({zoom, b && b->EstVisible(), b ? b->DebutCandidat : 0, b ? b->DebutOrigine : 0});
  };
  const std::vector<TGrilleZoom*> zoom = GrillesDeLAffichageZoom();
  for (TGrilleZoom* g : zoom) ajouter(g, true);
  if (zoom.empty())
    for (TGrilleZoom* g : GrillesAffichees()) ajouter(g, false);
  return PlaceFutureDesBlocs(blocs, aucune);
}

}  // namespace vt
