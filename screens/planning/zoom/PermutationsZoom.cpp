// The exchange searches of the timetable display: which placed courses of
// the resources shown could trade places with a course, or come to a place.
// The candidates join the course sheet and are framed on every grid.

#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PermutationGrilles.h"

namespace vt {

std::string TexteRechercheZoom();

uint32_t ClasseRechercheeDeLEleve(const std::vector<uint32_t>& classes, const std::function<bool(uint32_t)>& liee) {
  for (uint32_t c : classes)
    if (liee(c)) return c;
  return classes.empty() ? 0 : classes.back();
}

std::vector<uint32_t> TFicheAffichageGrilleZoom::RessourcesDesGrilles(uint32_t cours) const {
  std::vector<uint32_t> ressources;
  const int32_t nombre = std::clamp(EtatZoom().Choix, 0, 3) + 1;
  const uint64_t semaines = FicheCours().SemainesTraitement.Semaines();
  for (int32_t i = 1; i <= nombre; ++i) {
    const TGrilleZoomAvecLabel* g = Grille(i);
    if (!g || !g->Ressource()) continue;
    if (g->Genre() != 6) {
      ressources.push_back(g->Ressource());
      continue;
    }
    // A student is searched through his classes: for a course, the one it
    // concerns over the weeks shown; for a place, all of them.
    const TCardinalDynArray t = RessourcesDeLEleveDuGenre(g->Ressource(), TypeGenreRessource::Classe);
    const std::vector<uint32_t> classes(t.begin(), t.end());
    if (!cours) {
      ressources.insert(ressources.end(), classes.begin(), classes.end());
      continue;
    }
    const uint32_t classe = ClasseRechercheeDeLEleve(classes, [&](uint32_t c) {
      uint64_t liees = 0;
      DomaineRessourceDansCours(c, cours, false, liees, false, false);
      return (liees & semaines) != 0;
    });
    if (classe) ressources.push_back(classe);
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
  if (!cours) return 0;
  // The search looks among the shown grids' resources: a click that finds
  // nothing, or has nowhere to look, says so rather than leaving the grids
  // as they were without a word.
  const std::vector<uint32_t> ressources = RessourcesDesGrilles(cours);
  if (ressources.empty()) {
    MessageGrille(EcrAffGrilleZoomPermutationsSansEmploiDuTemps.Texte(), std::string(), GB_Information);
    return 0;
  }
  std::vector<uint32_t> candidats;
  {
    // The search's trial moves are stamped as the possible-exchanges operation.
    const auto operation = TOperationUtilisateur::CreerNotifieurPourBase(OU_PermutationsPossibles, NetBaseApplication(0));
    Patienter2(TexteRechercheZoom(), [&] { candidats = ChercherPermutationsGrilles(ressources, cours, 0); });
  }
  if (candidats.empty()) MessageGrille(EcrAffGrilleZoomAucunePermutationCours.Texte(), std::string(), GB_Information);
  return MontrerPermutations(candidats);
}

int32_t TFicheAffichageGrilleZoom::ChercherPermutationsPlace(uint32_t place) {
  MasquerBlocsDesGrilles();
  // The sheet starts again on the weeks shown, its courses still drawn.
  TypeFicheCours& fiche = FicheCours();
  const std::vector<uint32_t> avant = CoursDeLaFiche(&fiche);
  fiche.Initialiser(fiche.SemainesTraitement);
  for (TGrilleZoom* g : GrillesAffichees()) g->ActualiserBlocsCours(avant);
  // A place no placed course can come to says so: the right-click would
  // otherwise leave the grids as they were without a word. A student in no
  // class has no timetable to look in, which comes to the same answer.
  const std::vector<uint32_t> ressources = RessourcesDesGrilles(0);
  std::vector<uint32_t> candidats;
  if (!ressources.empty())
    Patienter2(TexteRechercheZoom(), [&] { candidats = ChercherPermutationsGrilles(ressources, 0, place); });
  if (candidats.empty()) MessageGrille(EcrAffGrilleZoomAucunCoursALaPlace.Texte(), std::string(), GB_Information);
  return MontrerPermutations(candidats);
}

}  // namespace vt
