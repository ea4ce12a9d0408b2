/*
 * Computes the dimensions of the plannings from plain numbers and keeps the ordered list of rows
 * of the general planning. The layout functions hold no state and bound their results, so that odd
 * settings still give a usable size. The row list refuses zero and duplicate links, and restoring
 * goes through the same test as adding.
 */
#include "screens/planning/plannings/rules/ReglesPlannings.h"

#include <algorithm>
#include <bit>

namespace vt {

TDimensionsPlanningHebdo DimensionsPlanningHebdo(uint64_t semainesAffichees, int32_t premierJour, int32_t dernierJour,
                                                 int32_t nombreJoursAffiches, int32_t placesParJour) {
  TDimensionsPlanningHebdo d;
  // Only bits 1 to 52 count as weeks.
  d.semaines = std::popcount(semainesAffichees & 0x001FFFFFFFFFFFFEull);
  d.jours = std::max(dernierJour - premierJour + 1, 1);
  d.placesParJour = std::max(placesParJour, 0);
  d.joursVisibles = (nombreJoursAffiches < 0 || nombreJoursAffiches > d.jours || nombreJoursAffiches == 0)
                        ? d.jours
                        : nombreJoursAffiches;
  return d;
}

int32_t SemainesVisibles(bool semainesEnColonnes, int32_t nombre, int32_t largeur, int32_t hauteur) {
  // Ten columns in a width of 406 give 400 / 50 = 8 in view; a width under 56 gives 0 or less,
  // raised to 1 below.
  int32_t v = semainesEnColonnes ? (nombre <= 5 ? 6 : std::min((largeur - 6) / 50, nombre))
                                 : (nombre <= 11 ? 12 : std::min((hauteur - 32) / 25, nombre));
  return std::max(v, 1);
}

int32_t LignesVisiblesPlanningGeneral(int32_t nombre, int32_t hauteurRestante) {
  if (nombre <= 11) return 12;
  return std::max(std::min(hauteurRestante / 35, nombre), 1);
}

bool SeparateurAvantPlace(int32_t place, int32_t placesParJour) {
  // With 8 places per day the separators fall before 8, 16 and so on, not before place 0.
  return placesParJour > 0 && place > 0 && place % placesParJour == 0;
}

bool TLignesPlanning::Ajouter(uint32_t lien) {
  if (lien == 0 || std::find(liens_.begin(), liens_.end(), lien) != liens_.end()) return false;
  liens_.push_back(lien);
  return true;
}

bool TLignesPlanning::Retirer(uint32_t lien) {
  const auto it = std::find(liens_.begin(), liens_.end(), lien);
  if (it == liens_.end()) return false;
  liens_.erase(it);
  return true;
}

bool TLignesPlanning::Vider() {
  const bool avait = !liens_.empty();
  liens_.clear();
  return avait;
}

void TLignesPlanning::Restaurer(const std::vector<uint32_t>& sauves, bool (*existe)(uint32_t)) {
  liens_.clear();
  // A null test keeps every saved link.
  for (uint32_t l : sauves)
    if (!existe || existe(l)) Ajouter(l);
}

}  // namespace vt
