#pragma once
// What the product's prints read of the screens above them: the teaching
// team of a resource, the students of a resource as the students list shows
// them, and the main window's selections, extractions and general planning.
// Each screen layer fills its members at start.

#include <cstdint>
#include <functional>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

class TQLSkinObjetDomaine;

struct TPortsImpression {
  // The teachers of the teaching team of a resource over the weeks, in the
  // team's display order, duplicates kept; with its related resources, its
  // TD parts and its options as asked.
  std::function<TCardinalDynArray(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, bool avecLiees,
                                  bool avecTD, bool avecOptions)>
      EquipePedagogique;
  // The students of the resource, in the students list's order.
  std::function<TCardinalDynArray(uint32_t ressource)> EtudiantsDeRessource;
  // The main window's selection of a list genre: its display entries (the
  // resource relations, by record), or student numbers for the students'
  // list.
  std::function<TCardinalDynArray(uint8_t genreListe)> SelectionListe;
  // The entries of a list genre shown (mode 1) or extracted (mode 2), with
  // the sub-entries the list shows: resource relations by record; students
  // by number.
  std::function<TCardinalDynArray(uint8_t genreListe, int32_t mode)> EntreesListe;
  // The rows of the general planning (resource relations, by record), in
  // row order; false when it is not open.
  std::function<bool(TCardinalDynArray& liens)> RessourcesPlanningGeneral;
  // The resource the main window's timetable grids show first (the first
  // grid that shows one); 0 when none does. The courses' tab prints its
  // timetable.
  std::function<uint32_t()> RessourceGrilleEmploi;
  // The calendars of a print screen's week editor, as the main window's
  // week bar has them: the calendar list on the user's current calendar,
  // its period buttons and the button that opens the calendars. Unset, the
  // editor offers no calendar.
  std::function<void(TQLSkinObjetDomaine& objet)> CalendriersDomaine;
};
TPortsImpression& PortsImpression();

}  // namespace vt
