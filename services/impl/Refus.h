#pragma once
// The refusals the product's services raise: a result of that class (bound
// to the table when one is given), kept alive by the exception that carries it.

#include "database/services/ServicesBaseTransactionnel.h"
#include "database/transactions/ResultatsBase.h"

namespace vt {

template <class R>
[[noreturn]] void Refuser() {
  auto* refus = Nouveau<R>();
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
  throw EResultat(garde);
}

template <class R>
[[noreturn]] void RefuserSurTable(TNetXi* table) {
  auto* refus = Nouveau<R>(table);
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
  throw EResultat(garde);
}

inline void VerifierDroit(bool droit) {
  if (!droit) Refuser<TResultatBaseDroitsInsuffisants>();
}

}  // namespace vt
