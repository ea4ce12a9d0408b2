#pragma once
// TServiceTD: the TD groups, parts of a class's named partitions. The
// resource methods are the resource service's; this adds creation in one or
// several partitions and the "outside teaching" switch.

#include "services/contrats/ServiceVT_TD.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

class TServiceTD : public TServiceRessource, public IServiceTD {
  VT_SERVICE_RESSOURCE(TServiceTD, IServiceTD)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                        bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                            const TC& ATableauPartition, bool ACreerRelationsTDs, uint32_t AEffectif,
                                            OOT AOption, TC& ANumerosCrees) override;
  // TD groups only: an option or a class is refused.
  IPtr<IResultat> ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override;
  IPtr<IResultat> ModifierHorsEnseignementTableau(const TC& ATabRessources, bool AHorsEnseignement,
                                                  OOT AOption) override;

  VT_METHODES_RESSOURCE_PAR(TServiceRessource)
};

// The TD-group service joins the product base's services; the resource
// service's generated TD groups take the switch through it.
void EnregistrerServiceTD();
void CompleterPortsRessourceTD();

}  // namespace vt
