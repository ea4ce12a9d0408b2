#include "data/commun/EnregistrementTables.h"

#include "base/product/RegistresProduit.h"
#include "data/calendrier/SupCalendrier.h"

namespace vt {

void EnregistrerTablesReference() {
  EnregistrerClasseTable("CALENDRIER", TNetCalendrier::ReferenceClasse(), &XiCalendrier);
}

}  // namespace vt
