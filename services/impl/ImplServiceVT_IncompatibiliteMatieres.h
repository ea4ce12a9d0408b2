#pragma once
// TServiceIncompatibiliteMatieres: the pairs of subjects that may not be
// taught together. A pair of two subjects is stored in both directions, and
// every change writes or removes both inside one transaction; a subject
// incompatible with itself has one record. No right is tested.

#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceIncompatibiliteMatieres : public TServicesVT, public IServiceIncompatibiliteMatieres {
  VT_SERVICE_VT(TServiceIncompatibiliteMatieres, IServiceIncompatibiliteMatieres)

  // An existing pair is not looked for: creating it again adds records.
  IPtr<IResultat> Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) override;
  // Both directions must be there, or nothing is removed.
  IPtr<IResultat> RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) override;
  // Either record of a pair removes both.
  IPtr<IResultat> Supprimer(uint32_t ANumeroIncompatibiliteMatieres) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauIncompatibiliteMatieres,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace vt
