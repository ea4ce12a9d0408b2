/*
 * Declares how an establishment is created and how its fields are changed one at a time, and
 * defines the enumeration for the origin of a base. That enumeration comes first because both its
 * registration as a parameter type and the contract use it. Creation fills ANumeroCree, and the
 * other methods take an establishment number as their first argument to say which record to
 * change.
 */
#pragma once
// The contract of the establishments, and how a base was built, which the
// establishment records keep.

#include <cstdint>

#include "services/contrats/Accesseurs.h"

namespace vt {
// The values are written out and held in one byte. Establishment records keep them, so give a new
// origin a new value and leave 0 and 1 as they are.
enum class TypeOrigineConstruction : uint8_t { OC_NouvelleBase = 0, OC_AUTRE = 1 };
}  // namespace vt

// Used outside the namespace, hence the full vt:: name and the namespace closed above and reopened
// below.
VT_TYPE_PARAMETRE(vt::TypeOrigineConstruction, "TypeOrigineConstruction")

namespace vt {

struct IServiceEtablissement : IInvokable {
  VT_CONTRAT(IServiceEtablissement, IInvokable, "{5D981312-A820-4519-BA00-D48C38EBEC75}")
  virtual IPtr<IResultat> Creer(uint32_t ARangEtablissement, std::string ANumeroRNE, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) = 0;
  virtual IPtr<IResultat> ModifierRangEtablissement(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) = 0;
  virtual IPtr<IResultat> ModifierAdresse(uint32_t ANumeroEtablissement, const std::string& AAdresse) = 0;
  virtual IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                                     uint32_t ANumeroGenreEtablissement) = 0;
  virtual IPtr<IResultat> ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) = 0;
  // The text is passed by value here, in ModifierVille and in Creer, but by const reference in the
  // other methods. An implementing class has to repeat the exact form, since the two are different
  // signatures and the wrong one does not override.
  virtual IPtr<IResultat> ModifierCP(uint32_t ANumeroEtablissement, std::string ACodePostal) = 0;
  virtual IPtr<IResultat> ModifierVille(uint32_t ANumeroEtablissement, std::string AVille) = 0;
  virtual IPtr<IResultat> ModifierTelSecretariat(uint32_t ANumeroEtablissement, const std::string& ATelSecretariat) = 0;
  virtual IPtr<IResultat> ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) = 0;
  virtual IPtr<IResultat> ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                                      TypeOrigineConstruction AOrigineConstruction) = 0;
  virtual IPtr<IResultat> ModifierCheminExportVerdane(uint32_t ANumeroEtablissement,
                                                      const std::string& ACheminExportVerdane) = 0;
  VT_METHODES(VT_METHODE(Creer, "ARangEtablissement", "ANumeroRNE", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroEtablissement", "ANom"),
              VT_METHODE(ModifierRangEtablissement, "ANumeroEtablissement", "ARangEtablissement"),
              VT_METHODE(ModifierAdresse, "ANumeroEtablissement", "AAdresse"),
              VT_METHODE(ModifierGenreEtablissement, "ANumeroEtablissement", "ANumeroGenreEtablissement"),
              VT_METHODE(ModifierNumeroRNE, "ANumeroEtablissement", "ANumeroRNE"),
              VT_METHODE(ModifierCP, "ANumeroEtablissement", "ACodePostal"),
              VT_METHODE(ModifierVille, "ANumeroEtablissement", "AVille"),
              VT_METHODE(ModifierTelSecretariat, "ANumeroEtablissement", "ATelSecretariat"),
              VT_METHODE(ModifierFax, "ANumeroEtablissement", "AFax"),
              VT_METHODE(ModifierOrigineConstruction, "ANumeroEtablissement", "AOrigineConstruction"),
              VT_METHODE(ModifierCheminExportVerdane, "ANumeroEtablissement", "ACheminExportVerdane"))
};
VT_ACCESSEURS_SERVICE(Etablissement)

}  // namespace vt
