/*
 * Creates options, either in one partition or once in each of several, by giving the shared
 * resource creation the option genre. The array form calls the single form for each partition, so
 * both follow the same rules.
 */
#include "services/impl/ImplServiceVT_Option.h"

#include "base/product/RegistresProduit.h"
#include "services/impl/CreationParties.h"
#include "services/impl/FabriqueService.h"

namespace vt {

void TServiceOption::RecenserServices() {
  RecenserService(IServiceOption::IID,
                  ProxyAvecTables<IServiceOption>(TablesArgumentsRessource(), ArgumentsCreationParties));
}

IPtr<IResultat> TServiceOption::Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                                      uint32_t AEffectif, uint32_t& ANumeroCree) {
  return CreerRessource(TypeGenreRessource::Option, ACode, ANom, "", ANumeroPartition, true, AEffectif, ANumeroCree);
}

IPtr<IResultat> TServiceOption::CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                          const TC& ATableauPartition, uint32_t AEffectif,
                                                          OOT AOption, TC& ANumerosCrees) {
  // Only the partition changes from one call to the next: code, name and size are the same for
  // each option created.
  return CreerDansChaquePartition(this, ATableauPartition, AOption, ANumerosCrees, [&](uint32_t p, uint32_t& cree) {
    return Creer(ACode, ANom, p, AEffectif, cree);
  });
}

VT_ENREGISTRER_SERVICE(ServiceOption)

}  // namespace vt
