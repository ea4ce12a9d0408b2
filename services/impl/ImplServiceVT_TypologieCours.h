#pragma once
// TServiceTypologieCours: the course typologies (name, colour, duration and
// the kind of student group their courses are given to). No right is tested.
//
// A typology that a course or a subject contribution names is not deleted:
// the refusal is a cancellation. A new structure clears the personalised
// cursus entries built on the typology's contributions, and "no structure"
// is refused while contributions name it.

#include "services/contrats/ServiceVT_TypologieCours.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceTypologieCours : public TServicesVT, public IServiceTypologieCours {
  VT_SERVICE_VT(TServiceTypologieCours, IServiceTypologieCours)

  // A new typology but the default one takes the default typology's duration.
  IPtr<IResultat> Creer(const std::string& ANom, TypeStructureTypologie AStructure, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroTypologieCours, const std::string& ANom) override;
  IPtr<IResultat> ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) override;
  IPtr<IResultat> ModifierStructure(uint32_t ANumeroTypologieCours, TypeStructureTypologie AStructure) override;
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroTypologieCours) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauTypologieCours, TypeOptionOperationTableau AOption) override;
};

}  // namespace vt
