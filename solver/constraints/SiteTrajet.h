#pragma once
// Travel within a day: between a course and a cousin of the same resource on
// another site, the free places must cover the travel time from one site to
// the other. The cousin is registered, per week, at the starting places too
// close to it.

#include "solver/constraints/OutilsContraintes.h"
#include "solver/constraints/Site.h"

namespace vt {

class TContrainteSiteTrajet : public TContrainteSite {
 public:
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;

 private:
  void Inscrire(const TCousinageVT& c, int32_t premier, int32_t dernier, uint64_t semaines);
  TInscriptionsCousins inscriptions_;
};

}  // namespace vt
