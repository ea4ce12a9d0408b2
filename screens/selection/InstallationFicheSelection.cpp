// What the course card's sheet tells the selection dialog, read from the
// program's sheet and tables. The creation and extraction sheets belong to
// the course screens: in those contexts only the members they fill apply.

#include <algorithm>

#include "data/cours/EnregistrementCours.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/InstallationSelection.h"
#include "screens/selection/rules/LignesDeLaFiche.h"

namespace vt {

namespace {

bool SurLaCarte() {
  const auto& contexte = PortsDialogues().ContexteCreationOuExtraction;
  return !(contexte && contexte());
}

uint32_t NombreDeCategorie(TypeGenreRessource genre) {
  return uint32_t(FicheCours().NombreRubriques(GenreVersCategorie(uint8_t(genre))));
}

// The site every course of the sheet shares; undefined when they differ.
uint32_t SiteCommunDesCours() {
  const TypeIndices& cours = FicheCours().Cours;
  uint32_t site = TSites::SiteIndefini();
  for (uint32_t i = 1; i <= cours.Nombre; ++i) {
    TypeCoursXi c{};
    if (!XiCours || !XiLireDans(XiCours, IndiceA(cours, i), &c)) return TSites::SiteIndefini();
    const uint32_t s = c.site;
    if (i == 1)
      site = s;
    else if (s != site)
      return TSites::SiteIndefini();
  }
  return site;
}

}  // namespace

void InstallerFicheSelection() {
  TPortsFicheSelection& p = PortsFicheSelection();
  if (!p.AvecFiche) p.AvecFiche = [] { return SurLaCarte() ? FicheCours().Cours.Nombre > 0 : true; };
  if (!p.Contexte)
    p.Contexte = [] { return SurLaCarte() ? TypeContexteFiche::Carte : TypeContexteFiche::Creation; };
  if (!p.NombreCours) p.NombreCours = [] { return SurLaCarte() ? uint32_t(FicheCours().Cours.Nombre) : 0u; };
  if (!p.NombreGroupes)
    p.NombreGroupes = [] {
      if (!SurLaCarte()) return 0u;
      return NombreDeCategorie(TypeGenreRessource::Classe) + NombreDeCategorie(TypeGenreRessource::TD) +
             NombreDeCategorie(TypeGenreRessource::Option);
    };
  if (!p.NombreMatieres)
    p.NombreMatieres = [] { return SurLaCarte() ? uint32_t(FicheCours().NombreRubriques(CategorieMatiere)) : 0u; };
  if (!p.AvecSites) p.AvecSites = [] { return Sites().GestionSitesActive(); };
  if (!p.SiteDeLaFiche) p.SiteDeLaFiche = [] { return SurLaCarte() ? SiteCommunDesCours() : TSites::SiteIndefini(); };
  if (!p.CapaciteAdequate)
    p.CapaciteAdequate = [](uint32_t salle) {
      return CapaciteSuffisante(EffectifRessource(salle), SurLaCarte() ? int64_t(FicheCours().Effectif) : 0);
    };
  if (!p.SiteIncompatible)
    p.SiteIncompatible = [](uint32_t salle, uint32_t site) {
      return site != TSites::SiteIndefini() && SiteDeLaSalle(salle) != site;
    };
  if (!p.DansSousFamille)
    p.DansSousFamille = [](uint32_t ressource, uint32_t sousFamille) {
      TypeRessourceXi r{};
      if (!TRessource::Lire(ressource, r)) return false;
      TCardinalDynArray sousFamilles;
      SousFamillesDeLElement(ressource, GenreFamilleDuGenreRessource(r.genre), sousFamilles);
      return std::find(sousFamilles.begin(), sousFamilles.end(), sousFamille) != sousFamilles.end();
    };
}

}  // namespace vt
