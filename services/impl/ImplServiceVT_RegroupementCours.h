#pragma once
// TServiceRegroupementCours: the named course groupings. No right is
// tested; a grouping a course names is not deleted (a refusal, not a
// cancellation), and the default one goes like any other.

#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceRegroupementCours : public TServicesVT, public IServiceRegroupementCours {
  VT_SERVICE_VT(TServiceRegroupementCours, IServiceRegroupementCours)

  IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRegroupementCours) override;
};

// The typology and grouping services join the product base's services.
void EnregistrerServicesTypologiesEtRegroupements();

}  // namespace vt
