#include "domain/EnregistrementDomaineCours.h"

#include "base/product/RegistresProduit.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/cursus/SupCursus.h"
#include "domain/cours/Cours.h"
#include "domain/sites/Sites.h"

namespace vt {

void EnregistrerTablesCoursEtSites() {
  EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
  // Until the site singleton keeps them, the site tables and parameters are the base's.
  EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
  EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerFabriqueParametres("TParametresSite", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresSite>(base);
  });
}

}  // namespace vt
