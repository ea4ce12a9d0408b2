#pragma once
// Links between a resource and the parts chosen in the link entry dialog,
// made through the resource service, with a box telling how many could not
// be made (one, all or some).

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// Optional links from the resource to each of the set; the service goes on
// after a refusal. Answers the number made.
uint32_t AjouterLiensAvecCompteRendu(uint32_t ressource, const TCardinalDynArray& ressources);

}  // namespace vt
