/*
 * Passes the pause rule for an array of courses to the course service and reports success as a
 * bool: an empty array or either caught exception type gives false.
 */
#include "screens/courses/colonnes/ServicesListeCours.h"

#include "database/network/ProxiesServices.h"
#include "database/services/ServicesBaseTransactionnel.h"

namespace vt {

bool ModifierRespecterPausesTableauParService(const TCardinalDynArray& cours, bool respecter,
                                              TypeOptionOperationTableau option) {
  if (cours.empty()) return false;
  try {
    IPtr<IServiceCours> service = ServiceCours();
    service->ModifierRespecterPausesTableau(cours, respecter, option);
    return true;
  } catch (EResultat&) {
  } catch (Exception&) {
  }
  return false;
}

}  // namespace vt
