#pragma once
// TServicePays: the countries, which are also the nationalities. No right
// is tested. Deleting a country first takes it from its places and from the
// students of that nationality, in one transaction.

#include "services/contrats/ServiceVT_Pays.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePays : public TServicesVT, public IServicePays {
  VT_SERVICE_VT(TServicePays, IServicePays)

  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroPays, const std::string& ANomPays) override;
  IPtr<IResultat> ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalitePays) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroPays, const std::string& ACodePays) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroPays) override;
};

void EnregistrerServicePays();

}  // namespace vt
