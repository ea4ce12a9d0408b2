#pragma once
// What the TD-group and option services share: the same part made in each
// partition of an array.

#include "services/impl/CadreServices.h"

namespace vt {

// The numbers made come back in the order of the partitions, a failed
// partition leaving none. Under OOT_AnnulerSiErreur one transaction holds
// the loop: a failure leaves nothing made, and no number.
template <class Creation>
IPtr<IResultat> CreerDansChaquePartition(TServicesBaseTransactionnel* service, const TCardinalDynArray& partitions,
                                         TypeOptionOperationTableau option, TCardinalDynArray& crees,
                                         Creation&& creer) {
  crees.clear();
  try {
    return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
        service, TableService("RESSOURCE"), partitions, option,
        [&](uint32_t partition) {
          uint32_t cree = 0;
          IPtr<IResultat> reponse = creer(partition, cree);
          crees.push_back(cree);
          return reponse;
        },
        TypeTransactionTableau::SiAnnulerSiErreur);
  } catch (...) {
    crees.clear();
    throw;
  }
}

}  // namespace vt
