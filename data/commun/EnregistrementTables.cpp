#include "data/commun/EnregistrementTables.h"

#include "base/product/RegistresProduit.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/typologies/SupTypologieCours.h"

namespace vt {

void EnregistrerTablesReference() {
  EnregistrerClasseTable("CALENDRIER", TNetCalendrier::ReferenceClasse(), &XiCalendrier);
  EnregistrerClasseTable("TYPOLOGIECOURS", TNetTypologieCours::ReferenceClasse(), &XiTypologieCours);
  EnregistrerClasseTable("MATIERE", TNetMatiere::ReferenceClasse(), &XiMatiere);
  EnregistrerClasseTable("RELATIONMATIERE", TNetRelationMatieres::ReferenceClasse(), &XiRelationMatieres);
}

}  // namespace vt
