#pragma once
// Two courses may not share a resource at the same time. The cousins are
// spread at preparation over the starting places from which the course would
// overlap them; the occupation record of the context keeps, per place, which
// course is in the way on which weeks, so that the other cousin constraints
// do not report that collision a second time.

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteSuperposition : public TContrainteCousins {
 public:
  bool Preparer(TContexteEvalCours& contexte) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
  virtual TypeSymptome Symptome(const TCousinageVT& c) const = 0;
};

class TContrainteSuperpositionCours : public TContrainteSuperposition {
 public:
  // Locked, then protected, then plainly occupied.
  TypeSymptome Symptome(const TCousinageVT& c) const override;
};

}  // namespace vt
