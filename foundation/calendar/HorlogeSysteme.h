#pragma once
// The system clock as the program reads dates: local date and time in days
// since 30 December 1899. The program's clock and the scheduled tasks' clock
// stand on it; both can be replaced in tests.

#include "foundation/calendar/Dates.h"

namespace vt {

TDateTime DateHeureLocaleSysteme();

}  // namespace vt
