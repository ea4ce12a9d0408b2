#pragma once
// Tutorial groups of one partition are best taught at the same time: a place
// is worth the courses of the same duration of the other groups of the
// partition that start there, week by week. Only when the run was given its
// weights; it never forbids a place.

#include <memory>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteSuperposerTD : public TContrainteEval {
 public:
  ~TContrainteSuperposerTD() override;
  bool Preparer(TContexteEvalCours& contexte) override;
  void Evaluer(const TypePointPlace&, TDiagnosticPlace&) override {}
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;

 private:
  void Compter(const TRelationCoursVT& evaluee, uint32_t relation);
  std::unique_ptr<TIntegerParSemaineParPlace> comptes_;
  std::vector<uint32_t> ressources_, relations_;
  TypeNumerosEtDomaines placements_;
};

}  // namespace vt
