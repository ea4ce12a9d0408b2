#pragma once
// The most places of the course's subject per week, for each of its classes,
// tutorial groups and options.

#include "solver/constraints/Matiere.h"

namespace vt {

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  TypeZonePlaces GeometrieCumul(const TCousinageVT& c) const override;
  int32_t Seuil(uint32_t ident, TContexteEvalCours& contexte) override;
  TypeSymptome Symptome() const override { return DMaxHeureHebdoMatiere; }
};

}  // namespace vt
