#pragma once
// The refusals the product's services raise: a result of that class (bound
// to the table when one is given), kept alive by the exception that carries it.

#include <utility>

#include "database/services/ServicesBaseTransactionnel.h"
#include "database/transactions/ResultatsBase.h"

namespace vt {

// A new result of class R made from `arguments`, raised, then thrown in an
// exception of class E that keeps it alive: every refusal and cancellation.
template <class R, class E, class... A>
[[noreturn]] void LeverNouveau(A&&... arguments) {
  auto* refus = Nouveau<R>(std::forward<A>(arguments)...);
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
  throw E(garde);
}

template <class R>
[[noreturn]] void Refuser() {
  LeverNouveau<R, EResultat>();
}

template <class R>
[[noreturn]] void RefuserSurTable(TNetXi* table) {
  LeverNouveau<R, EResultat>(table);
}

inline void VerifierDroit(bool droit) {
  if (!droit) Refuser<TResultatBaseDroitsInsuffisants>();
}

// A document's content that the caller did not give.
inline void VerifierFlux(TStream* flux) {
  if (!flux) Refuser<TResultatBaseContexteIncorrect>();
}

}  // namespace vt
