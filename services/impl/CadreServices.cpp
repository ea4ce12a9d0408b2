#include "services/impl/CadreServices.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"

namespace vt {

TNetXi* TableService(const char* nom) {
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

}  // namespace vt
