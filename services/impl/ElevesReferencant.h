#pragma once
// Deleting a country, a place or an admission modality first gives the
// students that name it the table's default article, through the student
// service, so that no student is left naming an article that is gone. A
// refusal of the student service is raised, which rolls the deletion back.

#include <cstdint>

#include "services/contrats/ServiceVT_Eleve.h"
#include "services/impl/CadreServices.h"
#include "services/impl/RefusAppels.h"

namespace vt {

using TModificationEleves = IPtr<IResultat> (IServiceEleve::*)(const TCardinalDynArray&, uint32_t,
                                                              TypeOptionOperationTableau);

// The contract's service in the list; nil when none is registered (the
// list's own lookup raises then).
template <class I>
IPtr<I> ServiceRecense(TListeProxiesServicesInvocables* proxies) {
  if (!proxies || !proxies->ProxyParService(I::IID)) return nullptr;
  return ServiceDeListe<I>(proxies);
}

// Without a student service the students cannot be changed, and the article
// they name is kept: TResultatBaseSuppressionImpossible on that table.
inline void ModifierElevesReferencant(TListeProxiesServicesInvocables* proxies, TNetXi* table,
                                      const TCardinalDynArray& eleves, TModificationEleves modification,
                                      uint32_t valeur) {
  if (eleves.empty()) return;
  IPtr<IServiceEleve> service = ServiceRecense<IServiceEleve>(proxies);
  if (!service) RefuserSurTable<TResultatBaseSuppressionImpossible>(table);
  LeverSiRefus((service.get()->*modification)(eleves, valeur, OOT_AnnulerSiErreur));
}

}  // namespace vt
