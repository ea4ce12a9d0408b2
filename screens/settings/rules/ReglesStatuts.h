#pragma once
// What the teacher statuses' page decides apart from its widgets: durations
// typed in minutes and stored in hundredths of an hour, the weekly
// contribution that does not add up, the weeks shown for several selected
// statuses and what a change of them adds and removes, the T1 cycle typed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// Minutes typed to hundredths of an hour (to the nearest); nothing beyond
// what a stored duration holds (2^31 - 1 hundredths either way).
std::optional<int32_t> CentiemesDeMinutes(int64_t minutes);
// The most minutes a duration entry offers: 2^31 - 1 hundredths in minutes.
inline constexpr int32_t MinutesMaximum = 1288490188;

// The weekly contribution over the application weeks, with the flat T2,
// differs from the annual service: the cell is written in red. In 64 bits.
bool ApportHebdomadaireEnEcart(int32_t semaines, int32_t apportHebdomadaire, int32_t t2Forfait, int32_t quotite);

// The weeks of the selected statuses: all of them, and those missing from
// at least one status (secondary).
struct TDomainesStatuts {
  TypeDomaineHebdomadaire domaine, secondaire;
};
TDomainesStatuts DomainesDesStatuts(const std::vector<TypeDomaineHebdomadaire>& statuts);

// A set edited over the selected statuses: the weeks added to each (chosen
// and not secondary) and removed from each (not chosen); secondary weeks
// kept stay as each status has them. Refused when it holds no week.
struct TModificationDomaineStatuts {
  bool refusee = false;
  TypeDomaineHebdomadaire ajouter, enlever;
};
TModificationDomaineStatuts ModificationDomaineStatuts(const TypeDomaineHebdomadaire& edite,
                                                       const TypeDomaineHebdomadaire& secondaire);

// The T1 cycle typed: blanks removed; the former value when it is no
// number; nothing when above 52 weeks.
std::optional<int32_t> CycleT1Saisi(const std::string& texte, int32_t ancien);

}  // namespace vt
