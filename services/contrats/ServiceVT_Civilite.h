#pragma once
// The contract of the civilities.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceCivilite : IInvokable {
  VT_CONTRAT(IServiceCivilite, IInvokable, "{2ED23631-3E7F-4261-ACFE-FDB56C96266A}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) = 0;
  // The teachers and students that use it are changed through their own
  // services, in the same transaction.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANumeroCree"), VT_METHODE(ModifierNom, "ANumeroCivilite", "ANom"),
              VT_METHODES_SUPPRESSION("ANumeroCivilite", "ATableauCivilites"))
};
VT_ACCESSEURS_SERVICE(Civilite)

}  // namespace vt
