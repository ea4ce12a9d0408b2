#pragma once
// The most places a resource takes per week.

#include "solver/constraints/MaxHoraireRessource.h"

namespace vt {

class TContrainteMaxHoraireSemaineRessource : public TContrainteMaxHoraireRessource {
 public:
  TypeZonePlaces GeometrieCumul(const TCousinageVT&) const override { return Contexte().ZoneEvaluation(); }
  TypeSymptome Symptome() const override { return DMaxHeureHebdoRessource; }

 protected:
  uint32_t Maximum(const TRessourceVT& r) const noexcept override { return r.ressource.maxHeuresHebdo; }
};

}  // namespace vt
