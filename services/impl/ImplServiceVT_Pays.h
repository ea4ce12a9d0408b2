#pragma once
// TServicePays: the countries, which are also the nationalities. No right
// is tested. Deleting a country first takes it from its places and from the
// students of that nationality, in one transaction.

#include "services/contrats/ServiceVT_Pays.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// The country setters that store one field each: method, value, field.
#define VT_CHAMPS_PAYS(X, ...)                                         \
  X(ModifierNom, const std::string&, Nom, __VA_ARGS__)                 \
  X(ModifierNationalite, const std::string&, Nationalite, __VA_ARGS__) \
  X(ModifierCode, const std::string&, Code, __VA_ARGS__)

class TServicePays : public TServicesVT, public IServicePays {
  VT_SERVICE_VT(TServicePays, IServicePays)

  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                        uint32_t& ANumeroCree) override;
  VT_CHAMPS_PAYS(VT_DECLARER_CHAMP)
  IPtr<IResultat> Supprimer(uint32_t ANumeroPays) override;
};

void EnregistrerServicePays();

}  // namespace vt
