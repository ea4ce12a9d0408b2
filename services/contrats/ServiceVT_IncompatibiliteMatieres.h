/*
 * Declares how two subjects are made incompatible and how that is undone, either by naming the two
 * subjects again or by the number of the incompatibility, which Creer hands back.
 */
#pragma once
// The contract of the incompatibilities between two subjects.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceIncompatibiliteMatieres : IInvokable {
  VT_CONTRAT(IServiceIncompatibiliteMatieres, IInvokable, "{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}")
  virtual IPtr<IResultat> Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) = 0;
  // Declares Supprimer and SupprimerTableau, which work on incompatibility numbers, not subject
  // numbers. They take numbers 5 and 6, as the check below confirms.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ANumeroMatiere1", "ANumeroMatiere2", "ANumeroCree"),
              VT_METHODE(RendreCompatible, "ANumeroMatiere1", "ANumeroMatiere2"),
              VT_METHODES_SUPPRESSION("ANumeroIncompatibiliteMatieres", "ATableauIncompatibiliteMatieres"))
};
VT_ACCESSEURS_SERVICE(IncompatibiliteMatieres)

static_assert(NumeroMethode<IServiceIncompatibiliteMatieres>("SupprimerTableau") == 6);

}  // namespace vt
