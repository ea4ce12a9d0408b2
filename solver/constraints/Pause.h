#pragma once
// A course that respects the pauses may not run across an active pause of
// the day.

#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContraintePause : public TContrainteEval {
 public:
  bool Preparer(TContexteEvalCours& contexte) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

 private:
  std::vector<int32_t> pauses_;
};

}  // namespace vt
