/*
 * Adds two creation calls for options on top of everything the resource contract already declares.
 * Numbering carries on from the inherited methods: Creer is 63 and CreerPourTableauPartition 64,
 * so a method added to the resource contract shifts both and stops the build at the check.
 */
#pragma once
// The option contract: the resource contract, then creation in one
// partition or in each of several.

#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

struct IServiceOption : IServiceRessource {
  VT_CONTRAT(IServiceOption, IServiceRessource, "{8C02A304-9C44-4C44-95C2-4A55D3D824A9}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                                uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  // One code, name and size serve for the whole table of partitions, and the numbers created come
  // back as a table instead of a single value.
  virtual IPtr<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                    const TC& ATableauPartition, uint32_t AEffectif, OOT AOption,
                                                    TC& ANumerosCrees) = 0;
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "ANumeroPartition", "AEffectif", "ANumeroCree"),
              VT_METHODE(CreerPourTableauPartition, "ACode", "ANom", "ATableauPartition", "AEffectif", "AOption",
                         "ANumerosCrees"))
};
VT_ACCESSEURS_SERVICE(Option)

static_assert(NumeroMethode<IServiceOption>("CreerPourTableauPartition") == 64);

}  // namespace vt
