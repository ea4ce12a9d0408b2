#pragma once
// One signed 32-bit value per week of the year (index 0 to 52; week domains
// only use 1 to 52), accumulated over week domains with the saturating
// addition, where the extreme values stand for the infinities: hours of a
// resource summed week by week from several sources, then shown as their
// minimum and maximum over a period.

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TFixedArrayOfTypeValeur {
  static constexpr int32_t NombreValeurs = 53;
  int32_t valeurs[NombreValeurs] = {};

  // Raise ERangeError for a week outside 0 to 52.
  int32_t Lire(int32_t semaine) const;
  void Ecrire(int32_t semaine, int32_t valeur);
  // The saturating addition; true when the week ends at or near minus infinity.
  bool AjouterSemaine(int32_t valeur, int32_t semaine);
  // In increasing week order.
  void AjouterDomaine(int32_t valeur, const TypeDomaineHebdomadaire& domaine);
  void AjouterTableauDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
  // Mode 0 the minimum, 1 the maximum over the weeks of the domain (the
  // opposite infinity for an empty domain); any other mode 0.
  int32_t Extremum(const TypeDomaineHebdomadaire& domaine, int32_t mode) const;
};

}  // namespace vt
