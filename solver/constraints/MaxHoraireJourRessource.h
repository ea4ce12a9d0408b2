#pragma once
// The most places a resource takes per day.

#include "solver/constraints/MaxHoraireRessource.h"

namespace vt {

class TContrainteMaxHoraireJourRessource : public TContrainteMaxHoraireRessource {
 public:
  bool CousinConcerne(const TCousinageVT& c) override { return JourEvalue(c) && TContrainteMaxHoraireRessource::CousinConcerne(c); }
  TypeSymptome Symptome() const override { return DMaxHeureJourRessource; }

 protected:
  uint32_t Maximum(const TRessourceVT& r) const noexcept override { return r.ressource.maxHeuresJour; }
};

}  // namespace vt
