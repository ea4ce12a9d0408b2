/*
 * Declares the interface that creates a relation from a resource number and deletes relations
 * singly or by table.
 */
#pragma once
// The contract of the resource relations (links).

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceRelationRessources : IInvokable {
  VT_CONTRAT(IServiceRelationRessources, IInvokable, "{02F56159-9C95-4150-B226-807ADAD89A82}")
  virtual IPtr<IResultat> Creer(uint32_t ANumeroRessource, uint32_t& ANumeroCree, bool AObligatoire) = 0;
  // Declares two methods, Supprimer and SupprimerTableau. Creer has number 3, so they get 4 and 5,
  // as the static_assert below checks.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ANumeroRessource", "ANumeroCree", "AObligatoire"),
              VT_METHODES_SUPPRESSION("ANumeroRelationRessources", "ATableauRelationsRessources"))
};
VT_ACCESSEURS_SERVICE(RelationRessources)

static_assert(NumeroMethode<IServiceRelationRessources>("SupprimerTableau") == 5);

}  // namespace vt
