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
  // Course blocks write the user's items of the timetable's kind, in his
  // order; the four main items while he has no order for it.
  grilles.ChoixAffichage = [](int32_t genreAffichage) {
    std::vector<TChoixAffichageBloc> choix;
    for (const TypeOrdreAffichage* e : OrdreAffichage().DuGenre(uint8_t(genreAffichage)))
      if (e->Element < NombreElementsAffichageCours) choix.push_back({TypeLigneBloc(e->Element), e->Affiche != 0});
    if (choix.empty()) choix = {{lbMatiere, true}, {lbEnseignants, true}, {lbGroupes, true}, {lbSalles, true}};
    return choix;
  };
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
  // The stored preference keeps whether sessions are numbered, not how:
  // the first way stands for any.
  TPortsChoixAffichage& p = PortsChoixAffichage();
  p.NumeroOrdreSeance = [] { return uint8_t(ParametresUtilisateur().NumeroOrdreSeance() ? 1 : 0); };
  p.ChangerNumeroOrdreSeance = [](uint8_t mode) { ParametresUtilisateur().DefinirNumeroOrdreSeance(mode != 0); };
}

}  // namespace vt
