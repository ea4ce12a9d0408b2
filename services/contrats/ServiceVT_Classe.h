#pragma once
// The class (diploma) contract: the resource contract, then the creation of
// a class, whether the links between its parts follow their students, the
// same for the links with other classes, and the removal of a teacher's
// preferred diplomas.

#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

struct IServiceClasse : IServiceRessource {
  VT_CONTRAT(IServiceClasse, IServiceRessource, "{00FD83B8-2466-4365-9788-9B0026804D9A}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) = 0;
  virtual IPtr<IResultat> ModifierLiensSelonElevesDuTableauDeClasses(const TC& ATableauClasses,
                                                                     bool ALiensSelonEleves, OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierLiensAutresClasses(bool ALiensSelonEleves) = 0;
  virtual IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroProfesseur) = 0;
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "AEffectif", "ANumeroCree"),
              VT_METHODE(ModifierLiensSelonEleves, "ANumeroRessource", "ALiensSelonEleves"),
              VT_METHODE(ModifierLiensSelonElevesDuTableauDeClasses, "ATableauClasses", "ALiensSelonEleves",
                         "AOption"),
              VT_METHODE(ModifierLiensAutresClasses, "ALiensSelonEleves"),
              VT_METHODE(SupprimerDiplomePreferentiel, "ANumeroProfesseur"))
};
VT_ACCESSEURS_SERVICE(Classe)

static_assert(NumeroMethode<IServiceClasse>("Supprimer") == 45);
static_assert(NumeroMethode<IServiceClasse>("Creer") == 63);
static_assert(NumeroMethode<IServiceClasse>("SupprimerDiplomePreferentiel") == 67);

}  // namespace vt
