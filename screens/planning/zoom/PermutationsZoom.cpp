// The exchange searches of the timetable display: which placed courses of
// the resources shown could trade places with a course, or come to a place.
// The candidates join the course sheet and are framed on every grid.

#include "domain/fiche/FicheCours.h"
#include "foundation/services/Patience.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PermutationGrilles.h"

namespace vt {

std::string TexteRechercheZoom();

std::vector<uint32_t> TFicheAffichageGrilleZoom::RessourcesDesGrilles() const {
  std::vector<uint32_t> ressources;
  const int32_t nombre = std::clamp(EtatZoom().Choix, 0, 3) + 1;
  for (int32_t i = 1; i <= nombre; ++i) {
    const TGrilleZoomAvecLabel* g = Grille(i);
    // A student's grid has no resource of its own to search.
    if (g && g->Ressource() && g->Genre() != 6) ressources.push_back(g->Ressource());
  }
  return ressources;
}

int32_t TFicheAffichageGrilleZoom::MontrerPermutations(const std::vector<uint32_t>& candidats) {
  if (candidats.empty()) return 0;
  MasquerBlocsDesGrilles();
  TypeFicheCours& fiche = FicheCours();
  for (uint32_t c : candidats) fiche.AjouterCours(c, true, false, fiche.SemainesTraitement, true);
  const std::vector<uint32_t> cours = CoursDeLaFiche(&fiche);
  for (TGrilleZoom* g : GrillesAffichees()) g->ActualiserBlocsCours(cours);
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
    EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray(cours.begin(), cours.end()));
  if (PortsGrilleCours().ActualiserListeCourante) PortsGrilleCours().ActualiserListeCourante();
  return static_cast<int32_t>(candidats.size());
}

int32_t TFicheAffichageGrilleZoom::ChercherPermutationsCours(uint32_t cours) {
  const std::vector<uint32_t> ressources = RessourcesDesGrilles();
  if (!cours || ressources.empty()) return 0;
  std::vector<uint32_t> candidats;
  Patienter2(TexteRechercheZoom(),
             [&] { candidats = ChercherPermutationsGrilles(ressources, cours, 0); });
  return MontrerPermutations(candidats);
}

int32_t TFicheAffichageGrilleZoom::ChercherPermutationsPlace(uint32_t place) {
  MasquerBlocsDesGrilles();
  // The sheet starts again on the weeks shown, its courses still drawn.
  TypeFicheCours& fiche = FicheCours();
  const std::vector<uint32_t> avant = CoursDeLaFiche(&fiche);
  fiche.Initialiser(fiche.SemainesTraitement);
  for (TGrilleZoom* g : GrillesAffichees()) g->ActualiserBlocsCours(avant);
  const std::vector<uint32_t> ressources = RessourcesDesGrilles();
  if (ressources.empty()) return 0;
  std::vector<uint32_t> candidats;
  Patienter2(TexteRechercheZoom(),
             [&] { candidats = ChercherPermutationsGrilles(ressources, 0, place); });
  return MontrerPermutations(candidats);
}

}  // namespace vt
