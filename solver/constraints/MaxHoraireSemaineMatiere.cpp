/*
 * Limits the subject's places per week: Concerne loads the maximum and declines when it is 0, and
 * accepted cousins accumulate over the whole evaluation zone instead of one day.
 */
#include "solver/constraints/MaxHoraireSemaineMatiere.h"


namespace vt {

bool TContrainteMaxHoraireSemaineMatiere::Concerne(TContexteEvalCours& contexte) {
  return TContrainteMatiere::Concerne(contexte) && maxHebdo_ != 0;
}

bool TContrainteMaxHoraireSemaineMatiere::CousinConcerne(const TCousinageVT& c) {
  return TContrainteMatiere::CousinConcerne(c) && CompteParRelation(c);
}

TypeZonePlaces TContrainteMaxHoraireSemaineMatiere::GeometrieCumul(const TCousinageVT&) const {
  return Contexte().ZoneEvaluation();
}

int32_t TContrainteMaxHoraireSemaineMatiere::Seuil(uint32_t, TContexteEvalCours& contexte) {
  return LimiteDuMaximum(maxHebdo_, contexte.Duree());
}

}  // namespace vt
