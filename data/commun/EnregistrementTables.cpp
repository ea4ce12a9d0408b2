#include "data/commun/EnregistrementTables.h"

#include "base/product/RegistresProduit.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/typologies/SupTypologieCours.h"

namespace vt {

void EnregistrerTablesReference() {
  EnregistrerClasseTable("CALENDRIER", TNetCalendrier::ReferenceClasse(), &XiCalendrier);
  EnregistrerClasseTable("TYPOLOGIECOURS", TNetTypologieCours::ReferenceClasse(), &XiTypologieCours);
}

}  // namespace vt
