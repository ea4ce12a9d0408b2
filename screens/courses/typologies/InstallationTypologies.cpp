#include "screens/courses/typologies/InstallationTypologies.h"

#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/Typologies.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"

namespace vt {

void InstallerTypologies() {
  TypePortTypologies& p = PortTypologies();
  p.RaisonNonSupprimable = [](uint32_t t) {
    bool parDefaut = false;
    const bool utilisee = TypologieUtilisee(t, parDefaut);
    return parDefaut ? uint8_t(1) : utilisee ? uint8_t(2) : uint8_t(0);
  };
  p.UtiliseeParModulesOuCursus = [](uint32_t t) {
    return StructureTypologieRefusee(t, TypeStructureTypologie::ST_Aucune);
  };
  p.Supprimer = [](const std::vector<uint32_t>& typologies) {
    TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
    for (uint32_t t : typologies) numeros->Ajouter(t);
    return SupprimerTableauTypologiesCours(numeros.get());
  };
  p.ModifierStructure = [](uint32_t t, TypeStructureTypologie s) { return ModifierStructureTypologieCours(t, s); };
  p.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.SignalerModificationBase = [] { SignalerModificationBase(); };
}

}  // namespace vt
