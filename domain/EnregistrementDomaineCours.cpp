#include "domain/EnregistrementDomaineCours.h"

#include "base/product/RegistresProduit.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/TableRessources.h"
#include "domain/cours/Cours.h"
#include "domain/sites/Sites.h"

namespace vt {

void EnregistrerTablesCoursEtSites() {
  EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
  // Until the site singleton keeps them, the site tables and parameters are the base's.
  EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
  EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerFabriqueParametres("TParametresSite", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresSite>(base);
  });
  // A new room, and the default room made after a read, go on the base's
  // default site: without it they would be saved with no site, which the
  // next read refuses.
  TypePortRessources port = PortRessources();
  port.SiteParDefaut = [] { return NumeroSiteParDefaut(); };
  InstallerPortRessources(std::move(port));
}

}  // namespace vt
