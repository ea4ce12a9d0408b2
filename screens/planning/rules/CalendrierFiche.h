#pragma once
// The main window's calendar choice kept in step with the course sheet: when
// no diploma, TD or option row of the sheet uses the chosen calendar, the
// first one whose resource has a calendar gives its own.

#include <cstdint>
#include <functional>

#include "data/fiche/Rubriques.h"

namespace vt {

class TypeFicheCours;

// The main window's week selector: its calendar as a position in the
// calendars' name order (0 none), read and chosen.
struct TypePortSelecteurCalendrier {
  std::function<int32_t()> Position;
  std::function<void(int32_t position)> Choisir;
};
TypePortSelecteurCalendrier& PortSelecteurCalendrier();

// A diploma, TD or option row whose resource's calendar is the calendar
// table's current record.
bool RubriqueUtiliseCalendrierCourant(const TRubrique& rubrique);
// The calendar table placed on the selector's calendar; some row uses it.
bool FicheCoursUtiliseCalendrierSelectionne(const TypeFicheCours& fiche);
// The selector takes the calendar of the sheet when it shows another.
void SynchroniserCalendrierFicheCours(const TypeFicheCours& fiche);

}  // namespace vt
