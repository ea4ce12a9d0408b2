/*
 * Declares the creation, revaluation and removal of weightings, each being a number with an
 * unsigned value. Creer returns the number that the other calls expect.
 */
#pragma once
// The contract of the weightings of courses.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServicePonderation : IInvokable {
  VT_CONTRAT(IServicePonderation, IInvokable, "{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}")
  virtual IPtr<IResultat> Creer(uint32_t AValeur, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) = 0;
  // Declares both removals, the table one taking a pointer.
  VT_SUPPRESSIONS(TArrayOfNumero*)
  VT_METHODES(VT_METHODE(Creer, "AValeur", "ANumeroCree"), VT_METHODE(ModifierValeur, "ANumeroPonderation", "AValeur"),
              VT_METHODES_SUPPRESSION("ANumeroPonderation", "ATableauPonderation"))
};
VT_ACCESSEURS_SERVICE(Ponderation)

}  // namespace vt
