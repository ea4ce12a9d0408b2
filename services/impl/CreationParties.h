#pragma once
// What the TD-group and option services share: the same part made in each
// partition of an array.

#include "services/impl/CadreServices.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

// Their proxies' own number arguments, given after those every resource
// service shares: the part made, the partitions it is made in, and the parts
// made in each.
inline constexpr TypeTableArgument ArgumentsCreationParties[] = {
    {"ANumeroCree", "RESSOURCE", "Creer"},
    {"ATableauPartition", "PARTITION"},
    {"ANumerosCrees", "RESSOURCE"},
};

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
