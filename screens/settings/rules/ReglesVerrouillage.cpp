/*
 * Works out, from the dates and week given, which weeks remain open and when the next closing
 * falls.
 */
#include "screens/settings/rules/ReglesVerrouillage.h"

#include <algorithm>
#include <cmath>

namespace vt {

TypeDomaineHebdomadaire SemainesAVenir(int32_t semaine) {
  return TypeDomaineHebdomadaire::Plage(std::max(semaine, 1), DerniereSemaineAnnee);
}

TDateTime ProchaineClotureAutomatique(TDateTime premiereDate, TDateTime maintenant) {
  const double debut = std::floor(premiereDate);
  // Floor, not truncation: the day before the first date gives week -1, hence a run on the first
  // date at 1:00.
  const double semaine = std::floor((std::floor(maintenant) - debut) / 7.0);
  return debut + 7.0 * (semaine + 1.0) + 1.0 / 24.0;
}

}  // namespace vt
