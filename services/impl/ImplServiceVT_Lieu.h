#pragma once
// TServiceLieu: the places, towns and places of birth, each in a country or
// none. No right is tested. Deleting a place first takes it from the
// students born or living there, in one transaction; the towns of teachers
// are left as they are.

#include "services/contrats/ServiceVT_Lieu.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceLieu : public TServicesVT, public IServiceLieu {
  VT_SERVICE_VT(TServiceLieu, IServiceLieu)

  // Country 0 is none; another one must exist.
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroLieu) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauLieux, uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceLieu();

}  // namespace vt
