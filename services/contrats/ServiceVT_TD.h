#pragma once
// The TD-group contract: the resource contract, then creation in one
// partition or in each of several, and whether a TD group is outside
// teaching (not counted in hours).

#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

struct IServiceTD : IServiceRessource {
  VT_CONTRAT(IServiceTD, IServiceRessource, "{E059EF90-27A0-4B33-91CB-8AAC9449CBF5}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                                bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                    const TC& ATableauPartition, bool ACreerRelationsTDs,
                                                    uint32_t AEffectif, OOT AOption, TC& ANumerosCrees) = 0;
  VT_MODIFICATION_ET_TABLEAU(ModifierHorsEnseignement, bool, const TC&)
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "ANumeroPartition", "ACreerRelationsTDs", "AEffectif",
                         "ANumeroCree"),
              VT_METHODE(CreerPourTableauPartition, "ACode", "ANom", "ATableauPartition", "ACreerRelationsTDs",
                         "AEffectif", "AOption", "ANumerosCrees"),
              VT_METHODES_MODIFICATION(ModifierHorsEnseignement, "ANumeroRessource",
                                       "AHorsEnseignement", "ATabRessources"))
};
VT_ACCESSEURS_SERVICE(TD)

static_assert(NumeroMethode<IServiceTD>("ModifierHorsEnseignementTableau") == 66);

}  // namespace vt
