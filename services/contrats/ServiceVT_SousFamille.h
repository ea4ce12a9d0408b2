/*
 * Declares the calls that create, rename and delete sub-families, each answering an IResultat,
 * with the argument names that a service's table entries are matched against.
 */
#pragma once
// The contract of the sub-families.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceSousFamille : IInvokable {
  VT_CONTRAT(IServiceSousFamille, IInvokable, "{356D8E0B-A15E-4B5B-88DF-76707D440E9B}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) = 0;
  // The array deletion takes this pointer type; the deletions are described last, after
  // ModifierNom.
  VT_SUPPRESSIONS(TArrayOfNumero*)
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANumeroFamille", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroSousFamille", "ANom"),
              VT_METHODES_SUPPRESSION("ANumeroSousFamille", "ATableauSousFamilles"))
};
VT_ACCESSEURS_SERVICE(SousFamille)

}  // namespace vt
