#pragma once
// A minimum number of free places between two courses of the same teacher,
// or of the same class, tutorial group or option, on the same day. A cousin
// is registered at the starting places that would leave fewer free places
// between it and the course than the spacing of its kind.

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteEspacementCours : public TContrainteCousins {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
  // Its cousins are reported place by place.
  bool LitSesCousinsParPlace() const override { return true; }

 private:
  int32_t Espacement(const TCousinageVT& c) const noexcept;
  int32_t professeurs_ = 0, eleves_ = 0;
};

}  // namespace vt
