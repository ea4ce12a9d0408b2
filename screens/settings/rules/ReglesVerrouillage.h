#pragma once
// What the period-locking page and the automatic closing of past weeks decide
// apart from widgets and timers: the weeks still to come, which the page
// lets the user lock and unlock while past weeks close by themselves, and
// when the closing runs next.

#include <cstdint>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The weeks from `semaine` (the current one, counted from the base's first
// date, at least 1) to 52; none after week 52.
TypeDomaineHebdomadaire SemainesAVenir(int32_t semaine);

// The next run of the closing: one hour after the first day of the week that
// follows today's, weeks counted from the base's first date (before that
// date as well).
TDateTime ProchaineClotureAutomatique(TDateTime premiereDate, TDateTime maintenant);

}  // namespace vt
