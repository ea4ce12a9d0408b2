/*
 * Declares the calls that create, edit and delete course typologies. Creer takes only a name and a
 * structure and returns the new number through ANumeroCree; duration and colour have calls of
 * their own, addressed by that number.
 */
#pragma once
// The contract of the course typologies.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceTypologieCours : IInvokable {
  VT_CONTRAT(IServiceTypologieCours, IInvokable, "{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, TypeStructureTypologie AStructure, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroTypologieCours, const std::string& ANom) = 0;
  virtual IPtr<IResultat> ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) = 0;
  virtual IPtr<IResultat> ModifierStructure(uint32_t ANumeroTypologieCours, TypeStructureTypologie AStructure) = 0;
  // TColor is a scoped enum, so a plain integer needs a cast. A high byte of $FF changes the
  // meaning: 0xFF000005 is system colour 5, not a red, green, blue value.
  virtual IPtr<IResultat> ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) = 0;
  VT_SUPPRESSIONS(TArrayOfNumero*)
  VT_METHODES(VT_METHODE(Creer, "ANom", "AStructure", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroTypologieCours", "ANom"),
              VT_METHODE(ModifierDuree, "ANumeroTypologieCours", "ADuree"),
              VT_METHODE(ModifierStructure, "ANumeroTypologieCours", "AStructure"),
              VT_METHODE(ModifierCouleur, "ANumeroTypologieCours", "ACouleur"),
              VT_METHODES_SUPPRESSION("ANumeroTypologieCours", "ATableauTypologieCours"))
};
VT_ACCESSEURS_SERVICE(TypologieCours)

}  // namespace vt
