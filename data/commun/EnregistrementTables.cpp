#include "data/commun/EnregistrementTables.h"

#include "base/product/RegistresProduit.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/civilites/SupPonderation.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "data/typologies/SupTypologieCours.h"

namespace vt {

void EnregistrerTablesReference() {
  EnregistrerClasseTable("CIVILITE", TNetCivilite::ReferenceClasse(), &XiCivilite);
  EnregistrerClasseTable("PONDERATION", TNetPonderation::ReferenceClasse(), &XiPonderation);
  EnregistrerClasseTable("MODALITEADMISSION", TNetModaliteAdmission::ReferenceClasse(), &XiModaliteAdmission);
  EnregistrerClasseTable("PAYS", TNetPays::ReferenceClasse(), &XiPays);
  EnregistrerClasseTable("LIEU", TNetLieu::ReferenceClasse(), &XiLieu);
  EnregistrerClasseTable("CALENDRIER", TNetCalendrier::ReferenceClasse(), &XiCalendrier);
  EnregistrerClasseTable("TYPOLOGIECOURS", TNetTypologieCours::ReferenceClasse(), &XiTypologieCours);
  EnregistrerClasseTable("MATIERE", TNetMatiere::ReferenceClasse(), &XiMatiere);
  EnregistrerClasseTable("RELATIONMATIERE", TNetRelationMatieres::ReferenceClasse(), &XiRelationMatieres);
  EnregistrerClasseTable("STATUTPROFESSEUR", TNetStatutProfesseur::ReferenceClasse(), &XiStatutProfesseur);
  // A quota record names its teacher: without the resource table none would
  // convert, and a base read then saved would lose them all. Until that
  // table joins, the base keeps the quotas' block as it was read.
  if (ClasseTableProduit("RESSOURCE").classe)
    EnregistrerClasseTable("QUOTITEPROF", TNetQuotitesProfesseur::ReferenceClasse(), &XiQuotitesProfesseur);
}

}  // namespace vt
