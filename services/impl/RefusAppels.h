#pragma once
// Refusals a service passes on: the answer of a called service, and the
// cancellations (a refusal the user asked for, not an error).

#include "services/impl/Refus.h"

namespace vt {

// A called service may answer its refusal rather than raise it: raised here,
// it rolls back the caller's transaction.
inline void LeverSiRefus(const IPtr<IResultat>& resultat) {
  if (!resultat || !resultat->EstErreur()) return;
  if (resultat->EstAnnulation()) throw EResultatAnnulation(resultat);
  throw EResultat(resultat);
}

template <class R>
[[noreturn]] void AnnulerSurTable(TNetXi* table) {
  LeverNouveau<R, EResultatAnnulation>(table);
}

}  // namespace vt
