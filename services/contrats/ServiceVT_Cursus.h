/*
 * Declares the abstract interface through which a cursus is created, renamed, deleted and given or
 * relieved of its modules. Creation hands back the cursus number that the other calls start from,
 * and the method table repeats the declarations in order.
 */
#pragma once
// The contract of the cursus and their modules.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceCursus : IInvokable {
  VT_CONTRAT(IServiceCursus, IInvokable, "{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}")
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) = 0;
  // The number handed back is a third one, besides those of the cursus and the module;
  // EnleverModule does not need it, as it takes the pair.
  virtual IPtr<IResultat> AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroCursus, const std::string& ALibelle) = 0;
  virtual IPtr<IResultat> ModifierCode(uint32_t ANumeroCursus, const std::string& ACode) = 0;
  // Counts as two methods, 7 and 8: ModifierCode is 6, and EnleverTableauModule can only be 10 if
  // EnleverModule is 9.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  virtual IPtr<IResultat> EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) = 0;
  virtual IPtr<IResultat> EnleverTableauModule(uint32_t ANumeroCursus, const TCardinalDynArray& ATableauModule, TypeOptionOperationTableau AOption) = 0;
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "ACode", "ANumeroCree"),
              VT_METHODE(AjouterModule, "ANumeroCursus", "ANumeroModule", "ANumeroCree"),
              VT_METHODE(ModifierLibelle, "ANumeroCursus", "ALibelle"),
              VT_METHODE(ModifierCode, "ANumeroCursus", "ACode"),
              VT_METHODES_SUPPRESSION("ANumeroCursus", "ATableauCursus"),
              VT_METHODE(EnleverModule, "ANumeroCursus", "ANumeroModule"),
              VT_METHODE(EnleverTableauModule, "ANumeroCursus", "ATableauModule", "AOption"))
};
VT_ACCESSEURS_SERVICE(Cursus)

static_assert(NumeroMethode<IServiceCursus>("EnleverTableauModule") == 10);

}  // namespace vt
