#pragma once
// TServiceSousFamille: the sub-families of a family. No right is tested.
// Deleting a sub-family deletes its memberships with it, in one
// transaction.

#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceSousFamille : public TServicesVT, public IServiceSousFamille {
  VT_SERVICE_VT(TServiceSousFamille, IServiceSousFamille)

  IPtr<IResultat> Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSousFamille) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauSousFamilles, TypeOptionOperationTableau AOption) override;
};

}  // namespace vt
