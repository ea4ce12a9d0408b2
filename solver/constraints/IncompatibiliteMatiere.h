#pragma once
// No course of a subject incompatible with the course's on the same day, for
// each of its classes, tutorial groups and options.

#include <vector>

#include "solver/constraints/Matiere.h"

namespace vt {

class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  int32_t Quantite(const TCousinageVT&) const override { return 1; }
  int32_t Seuil(uint32_t, TContexteEvalCours&) override { return 0; }
  TypeSymptome Symptome() const override { return DMatieresIncompatibles; }

 private:
  std::vector<uint32_t> incompatibles_;
};

}  // namespace vt
