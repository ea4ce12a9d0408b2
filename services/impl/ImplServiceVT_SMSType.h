#pragma once
// TServiceSMSType: the SMS templates. No right is tested. Deleting a
// template gives its SMS no template first, in one transaction with the
// deletion: when one of them cannot be changed the deletion is refused and
// everything stays as it was, so that no SMS names a template that is gone.

#include "services/contrats/ServiceVT_SMS.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceSMSType : public TServicesVT, public IServiceSMSType {
  VT_SERVICE_VT(TServiceSMSType, IServiceSMSType)

  // The object must carry a record of the template table.
  IPtr<IResultat> CreerSurModele(TObjetNetArticle* ASMSType, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(int32_t AGenreDestinataire, int32_t ACategorie, const std::string& ALibelle,
                        uint32_t& ANumeroCree) override;
  // The force flag is not consulted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMSType, bool AForcerSiParDefaut) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) override;
  IPtr<IResultat> ModifierEstDefaut(uint32_t ANumeroSMSType, bool AEstDefaut) override;
  IPtr<IResultat> ModifierEstDefautTableau(const TCardinalDynArray& ATableauSMSType, bool AEstDefaut,
                                           TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceSMSType();

}  // namespace vt
