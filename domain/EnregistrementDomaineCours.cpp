#include "domain/EnregistrementDomaineCours.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/PortsTables.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/TableRessources.h"
#include "domain/cours/Cours.h"
#include "domain/sites/Sites.h"

namespace vt {

namespace {

// Whether a course names that subject, weighting or course type.
bool CoursReferenceArticle(std::string_view reference, uint32_t numero) {
  if (!XiCours || numero == 0) return false;
  const bool matiere = reference == "MATIERE", ponderation = reference == "PONDERATION",
             typologie = reference == "TYPOLOGIECOURS";
  if (!matiere && !ponderation && !typologie) return false;
  bool trouve = false;
  ParcourirIndex<TypeCoursXi>(XiCours, 0, nullptr, [&](const TypeCoursXi& c, uint32_t) {
    trouve = (matiere && c.matiere == numero) || (typologie && c.typologie == numero) ||
             (ponderation && (c.ponderation == numero || c.ponderationT2 == numero));
    return !trouve;
  });
  return trouve;
}

}  // namespace

void EnregistrerTablesCoursEtSites() {
  EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
  // Until the site singleton keeps them, the site tables and parameters are the base's.
  EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
  EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerReferencant("COURS", CoursReferenceArticle);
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
