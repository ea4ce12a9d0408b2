#pragma once
// Week sets written as dates, with weekdays as the product numbers them (1
// Monday .. 7): the generic date texts take a day offset within the week, so
// each routine turns weekday w into w - 1 and delegates. The form is a date
// pattern with an optional leading word ("le", "au", "duau", "entrele",
// "tiret"); an empty set gives "?".

#include <cstdint>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TMethodesDomaineVT {
 public:
  // Weekday jour of the first week of the set.
  static void LibelleDateDomaine(const TypeDomaineHebdomadaire& domaine, int32_t jour, std::string& texte,
                                 const std::string& format, TDateTime reference);
  // From weekday premier of the first week to weekday dernier of the last.
  static void LibelleDomaineDates(const TypeDomaineHebdomadaire& domaine, int32_t premier, std::string& texte,
                                  const std::string& format, int32_t dernier, TDateTime reference);
  // One range per run of consecutive weeks, the runs joined by " - ".
  static void LibelleDomaineDatesTiret(const TypeDomaineHebdomadaire& domaine, int32_t premier, std::string& texte,
                                       const std::string& format, int32_t dernier, TDateTime reference);
};

}  // namespace vt
