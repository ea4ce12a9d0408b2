#pragma once
// TServiceModaliteAdmission: the admission modalities of students. No right
// is tested. Deleting a modality first takes it from the students admitted
// through it, in one transaction.

#include "services/contrats/ServiceVT_ModaliteAdmission.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceModaliteAdmission : public TServicesVT, public IServiceModaliteAdmission {
  VT_SERVICE_VT(TServiceModaliteAdmission, IServiceModaliteAdmission)

  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroModaliteAdmission, const std::string& ALibelleModalite) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroModaliteAdmission) override;
};

void EnregistrerServiceModaliteAdmission();

}  // namespace vt
