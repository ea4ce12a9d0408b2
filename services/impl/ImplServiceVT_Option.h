#pragma once
// TServiceOption: the options, parts of a class's unnamed partition. The
// resource methods are the resource service's; this adds creation in one or
// several partitions.

#include "services/contrats/ServiceVT_Option.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

class TServiceOption : public TServiceRessource, public IServiceOption {
  VT_SERVICE_RESSOURCE(TServiceOption, IServiceOption)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                        uint32_t AEffectif, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                            const TC& ATableauPartition, uint32_t AEffectif, OOT AOption,
                                            TC& ANumerosCrees) override;

  VT_METHODES_RESSOURCE_PAR(TServiceRessource)
};

void EnregistrerServiceOption();

}  // namespace vt
