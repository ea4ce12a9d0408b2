#include "screens/resources/commands/LiensParties.h"

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/rules/LiensDiplome.h"

namespace vt {

uint32_t AjouterLiensAvecCompteRendu(uint32_t ressource, const TCardinalDynArray& ressources) {
  uint32_t crees = 0;
  if (ressources.empty()) return 0;
  AjouterLiensRessourceTableau(ressource, ressources, crees, false);
  const std::string titre = TitreCompteRenduLiens(uint32_t(ressources.size()), crees);
  if (!titre.empty())
    AfficherBoiteDeDialogue(true, LiensDiplome_CoursCommun.Texte(), titre, false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
  return crees;
}

}  // namespace vt
