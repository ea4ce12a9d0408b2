/*
 * Makes a named course grouping through its service and accepts it only when the number handed
 * back is not zero and can be read in the open grouping table.
 */
#include "screens/courses/rules/RegroupementsCours.h"

#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/xi/Xi.h"

namespace vt {

bool CreerRegroupementCoursParService(const std::string& nom) {
  return CreerParService<IServiceRegroupementCours>(
      [&](IServiceRegroupementCours& s, uint32_t& numero) { return s.Creer(nom, numero); },
      [](uint32_t numero) { return XiRegroupementCours && numero != 0 && XiLire(XiRegroupementCours, numero); });
}

}  // namespace vt
