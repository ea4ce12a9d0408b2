#pragma once
// TServiceModule: the modules, named groups of subject contributions that
// cursus contain. Creation asks the right to create cursus, changes the right
// to change them, deletion the right to delete them. A module that a cursus
// still contains is not deleted (TResultatBaseSuppressionImpossible); a
// deletion takes the module's contributions and sub-families with it, in
// one transaction.

#include "services/contrats/ServiceVT_Module.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// The module setters that store one field each: method, value, field.
#define VT_CHAMPS_MODULE(X, ...)                               \
  X(ModifierLibelle, const std::string&, Libelle, __VA_ARGS__) \
  X(ModifierCode, const std::string&, Code, __VA_ARGS__)

class TServiceModule : public TServicesVT, public IServiceModule {
  VT_SERVICE_VT(TServiceModule, IServiceModule)

  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerAvecCode(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) override;
  VT_CHAMPS_MODULE(VT_DECLARER_CHAMP)
  IPtr<IResultat> Supprimer(uint32_t ANumeroModule) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauModules, TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceModule();

}  // namespace vt
