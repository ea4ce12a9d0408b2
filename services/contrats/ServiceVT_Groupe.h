/*
 * Extends the resource contract with group creation, the adding and removing of components, and a
 * headcount update over all groups. A group service therefore also answers the resource methods,
 * which are numbered before its own four.
 */
#pragma once
// The group contract: the resource contract, then creation, the components
// of a group and the computed headcount of every group.

#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

struct IServiceGroupe : IServiceRessource {
  VT_CONTRAT(IServiceGroupe, IServiceRessource, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                uint32_t& ANumeroCree) = 0;
  // Both arguments are plain numbers, the component first and the group second, so a swap
  // compiles.
  virtual IPtr<IResultat> AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
  virtual IPtr<IResultat> SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
  virtual IPtr<IResultat> MettreAJourEffectifCalculeTousLesGroupes(OOT AOption) = 0;
  // Lists only the methods added here. They take numbers 63 to 66, so a method added to the
  // resource contract shifts them and stops the build at the check below.
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "AEffectif", "ANumeroCree"),
              VT_METHODE(AjouterComposante, "ANumeroRessource", "ANumeroGroupe"),
              VT_METHODE(SoustraireComposante, "ANumeroRessource", "ANumeroGroupe"),
              VT_METHODE(MettreAJourEffectifCalculeTousLesGroupes, "AOption"))
};
VT_ACCESSEURS_SERVICE(Groupe)

static_assert(NumeroMethode<IServiceGroupe>("MettreAJourEffectifCalculeTousLesGroupes") == 66);

}  // namespace vt
