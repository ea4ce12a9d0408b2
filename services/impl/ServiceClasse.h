#pragma once
// The class service: the resource service's methods for classes, and what
// belongs to classes: creation, whether the links between the parts of a
// class follow their students (and the links with other classes), and the
// removal of a teacher's preferred diplomas.

#include "services/contrats/ServiceVT_Classe.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

class TServiceClasse : public TServiceRessource, public IServiceClasse {
  VT_SERVICE_RESSOURCE(TServiceClasse, IServiceClasse)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override;
  IPtr<IResultat> ModifierLiensSelonElevesDuTableauDeClasses(const TC& ATableauClasses, bool ALiensSelonEleves,
                                                             OOT AOption) override;
  IPtr<IResultat> ModifierLiensAutresClasses(bool ALiensSelonEleves) override;
  IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroProfesseur) override;

  // The resource methods are the resource service's, under the same numbers.
  VT_METHODES_RESSOURCE_PAR(TServiceRessource)
};

// The resource and class services join the product base's services.
void EnregistrerServicesRessourceEtClasse();

}  // namespace vt
