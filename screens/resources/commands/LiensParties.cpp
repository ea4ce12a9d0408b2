/*
 * Links one resource to a set through the array call of the student operations, then builds the
 * report from the number asked and the number made, an empty title meaning no box.
 */
#include "screens/resources/commands/LiensParties.h"

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/rules/LiensDiplome.h"
#include "screens/selection/Confirmation.h"

namespace vt {

uint32_t AjouterLiensAvecCompteRendu(uint32_t ressource, const TCardinalDynArray& ressources) {
  uint32_t crees = 0;
  if (ressources.empty()) return 0;
  // The success answer is not used: the call sets the count to 0 first, so it can be read after a
  // failure.
  AjouterLiensRessourceTableau(ressource, ressources, crees, false);
  const std::string titre = TitreCompteRenduLiens(uint32_t(ressources.size()), crees);
  if (!titre.empty())
    AfficherInformation(LiensDiplome_CoursCommun.Texte(), titre);
  return crees;
}

}  // namespace vt
