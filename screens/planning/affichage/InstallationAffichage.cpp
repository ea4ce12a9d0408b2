#include "screens/planning/affichage/InstallationAffichage.h"

#include <vector>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/services/TypesNoyau.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/affichage/DessinSitesBloc.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

std::vector<TChoixAffichageBloc> ChoixAffichageDesBlocs(int32_t genre) {
  const auto g = uint8_t(genre);
  // A table holding nothing for the kind (no user's order read yet) leaves
  // the grid its own lines; a user who hid every item gets empty blocks.
  if (LignesOrdreAffichage(g).empty()) return ChoixAffichageBlocParDefaut();
  std::vector<TChoixAffichageBloc> choix;
  // The items are numbered as the block's kinds of line.
  for (uint8_t element : ElementsAffiches(g)) choix.push_back({TypeLigneBloc(element), true});
  return choix;
}

void InstallerAffichagePlanning() {
  TypeSectionParametres& section = PortsFluxParametresUtilisateur().ChoixAffichagePlanning;
  section.Lire = [](TStream& flux, const TypeVersion& version) { return LireOrdreAffichage(flux, version); };
  section.Ecrire = [](TStream& flux) { EcrireOrdreAffichage(flux); };
  section.Defaut = [] { OrdreAffichageParDefaut(); };
  InstallerChoixAffichage();
  // Course blocks draw their site line as the site cells do.
  TypePortsGrilleCours grilles = PortsGrilleCours();
  grilles.DessinerSites = [](QPainter& peintre, const QRect& r, uint32_t cours) {
    return DessinerSitesBloc(peintre, r, cours);
  };
  grilles.ChoixAffichage = ChoixAffichageDesBlocs;
  InstallerPortsGrilleCours(std::move(grilles));
  // The course tab of the planning configuration dialog is the order frame,
  // opened on the kind of timetable the dialog configures.
  // The dialog names the list its timetable comes from (3 teachers, 4
  // diplomas, 6 groups, 7 rooms); the frame shows that kind of resource.
  FabriqueOngletCoursPlanning() = [](QWidget* parent, int32_t genreListe) -> QWidget* {
    auto* ordre = new TFicheChoixAffichageCoursOrdre(parent);
    TypeGenreRessource genre = TypeGenreRessource::Professeur;
    switch (genreListe) {
      case 4: genre = TypeGenreRessource::Classe; break;
      case 6: genre = TypeGenreRessource::Groupe; break;
      case 7: genre = TypeGenreRessource::Salle; break;
      default: break;
    }
    ordre->SetGenreRessource(uint8_t(genre));
    return ordre;
  };
  // The grid tab is the days-display frame, which holds the first and last
  // days shown; the dialog's opener says which of its boxes show.
  FabriqueOngletGrillePlanning() = [](QWidget* parent, bool jours, bool nombreJours) -> QWidget* {
    auto* cadre = new TFicheChoixAffichageCoursAffichage(parent);
    cadre->SetJoursVisible(jours);
    cadre->SetNombreJoursVisible(nombreJours);
    return cadre;
  };
  // The stored preference keeps whether sessions are numbered, not how: the
  // way chosen is kept for the run beside it (the first way stands for any
  // after a restart), so that the button the planner ticks stays ticked.
  static uint8_t facon = 1;
  TPortsChoixAffichage& p = PortsChoixAffichage();
  p.NumeroOrdreSeance = [] { return uint8_t(ParametresUtilisateur().NumeroOrdreSeance() ? facon : 0); };
  p.ChangerNumeroOrdreSeance = [](uint8_t mode) {
    if (mode >= 1 && mode <= 3) facon = mode;
    ParametresUtilisateur().DefinirNumeroOrdreSeance(mode != 0);
  };
}

}  // namespace vt
