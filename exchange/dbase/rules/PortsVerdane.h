#pragma once
// The export of the whole timetable to Verdane as seen by the windows that
// start it by hand: the manual export window and the Fichier menu reach it
// through this port, filled by the layer that writes the seventeen tables.
// Unfilled, the export is not available and the caller says so.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/calendar/Dates.h"

namespace vt {

// How the groups the export makes are handled once the tables are written.
inline constexpr int32_t GroupesVerdaneDemander = 0;
inline constexpr int32_t GroupesVerdaneSupprimer = 1;
inline constexpr int32_t GroupesVerdaneConserver = 2;

struct TypePortsVerdane {
  // Writes the tables into `repertoire` for the timetable from `date` on;
  // false when a table failed, with the reason in `erreur`.
  std::function<bool(const std::string& repertoire, TDateTime date, int32_t gestionGroupes, std::string& erreur)>
      Exporter;
};

inline TypePortsVerdane& PortsVerdane() {
  static TypePortsVerdane ports;
  return ports;
}

}  // namespace vt
