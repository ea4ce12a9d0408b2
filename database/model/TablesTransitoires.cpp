#include "database/model/TablesTransitoires.h"

namespace vt {

TCustomTable* TGestionnaireTablesTransitoires::TableDeTransitoires(TClass) { return nullptr; }

void TGestionnaireTablesTransitoires::Oublier(TClass) {}

}  // namespace vt
