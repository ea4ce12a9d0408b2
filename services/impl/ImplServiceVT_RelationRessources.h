#pragma once
// TServiceRelationRessources: resource relations as articles of their own.
// No right is tested. A created relation joins a resource to itself; a
// deleted one has the computed workforce of its groups, classes, TD groups
// and options recomputed through the resource service, in one transaction.

#include "services/contrats/ServiceVT_RelationRessources.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceRelationRessources : public TServicesVT, public IServiceRelationRessources {
  VT_SERVICE_VT(TServiceRelationRessources, IServiceRelationRessources)

  // The record's unfolded flag marks the self-relation: set unless the
  // resource is a TD group or an option; its visible flag marks a relation
  // made by a service.
  IPtr<IResultat> Creer(uint32_t ANumeroRessource, uint32_t& ANumeroCree, bool AObligatoire) override;
  // Without a resource service to recompute the workforces, a relation
  // that ends on a grouping resource is not deleted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroRelationRessources) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsRessources,
                                   TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceRelationRessources();

}  // namespace vt
