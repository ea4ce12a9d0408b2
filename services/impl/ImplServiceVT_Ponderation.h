#pragma once
// TServicePonderation: the weightings that courses refer to. No right is
// tested and no method opens a transaction of its own.
//
// A weighting still referred to by a course, as its first or its second
// weighting, is not deleted: the refusal is a cancellation.

#include "services/contrats/ServiceVT_Ponderation.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePonderation : public TServicesVT, public IServicePonderation {
  VT_SERVICE_VT(TServicePonderation, IServicePonderation)

  IPtr<IResultat> Creer(uint32_t AValeur, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroPonderation) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauPonderation, TypeOptionOperationTableau AOption) override;
};

}  // namespace vt
