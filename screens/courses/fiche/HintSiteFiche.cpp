/*
 * Adds the site of a room row to its name hint. The overload taking a row makes the reads, testing
 * the row itself before walking the courses, then hands plain values to the other overload, which
 * only builds the text.
 */
#include "screens/courses/fiche/HintSiteFiche.h"

#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "screens/courses/creation/FicheCreation.h"

namespace vt {

bool FicheAvecCoursSansSite(const TypeFicheCours& fiche) {
  // Positions run from 1 to Nombre inclusive. A course whose record cannot be read is passed over,
  // and an empty sheet gives false.
  for (uint32_t i = 1; i <= fiche.Cours.Nombre; ++i) {
    TypeCoursXi c;
    if (TCours::Lire(IndiceA(fiche.Cours, i), c) && c.site == TSites::SiteIndefini()) return true;
  }
  return false;
}

std::string HintAvecSiteSalle(std::string hint, uint8_t categorie, bool avecSites, bool coursSansSite,
                              const std::string& nomSite) {
  if (categorie != CategorieSalle || !avecSites || !coursSansSite) return hint;
  if (!hint.empty()) hint += "\n";
  return hint + ecrcreat::EcrCreatSite.Texte() + " " + nomSite;
}

std::string HintAvecSiteSalle(std::string hint, const TRubrique& rubrique, const TypeFicheCours& fiche) {
  if (rubrique.Categorie != CategorieSalle || !rubrique.Element || !Sites().AvecSites()) return hint;
  if (!FicheAvecCoursSansSite(fiche)) return hint;
  // Both conditions have been tested above, hence the two true values.
  return HintAvecSiteSalle(std::move(hint), rubrique.Categorie, true, true,
                           Sites().NomSite(SiteDeLaSalle(rubrique.Element)));
}

}  // namespace vt
