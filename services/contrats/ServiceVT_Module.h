/*
 * Declares the calls that create, edit and remove modules, each returning an IResultat. A creation
 * gives the new number by reference, and that number then selects the module to edit or remove.
 * The check after the contract fixes the last method's number at compile time.
 */
#pragma once
// The contract of the modules.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceModule : IInvokable {
  VT_CONTRAT(IServiceModule, IInvokable, "{F816C161-4206-45AA-9F49-C1C62EFB4BD5}")
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> CreerAvecCode(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroModule, const std::string& ALibelle) = 0;
  virtual IPtr<IResultat> ModifierCode(uint32_t ANumeroModule, const std::string& ACode) = 0;
  // Stands for two methods, a removal by number and SupprimerTableau, which takes the table type
  // given here. With the four above they are numbered 3 to 8.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "ANumeroCree"),
              VT_METHODE(CreerAvecCode, "ALibelle", "ACode", "ANumeroCree"),
              VT_METHODE(ModifierLibelle, "ANumeroModule", "ALibelle"),
              VT_METHODE(ModifierCode, "ANumeroModule", "ACode"),
              VT_METHODES_SUPPRESSION("ANumeroModule", "ATableauModules"))
};
VT_ACCESSEURS_SERVICE(Module)

static_assert(NumeroMethode<IServiceModule>("SupprimerTableau") == 8);

}  // namespace vt
