#pragma once
// An iCalendar file (RFC 5545) of one resource's timetable: the calendar's
// head and its events, written through libical so that text values are
// escaped and long lines folded (a name with a comma or a semicolon stays
// one value for every reader).

#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct TypeEvenementICal {
  std::string uid;
  bool journee = false;     // a holiday: dates only
  std::string debut, fin;   // "yyyymmddThhnnss" (a final "Z" for UTC), or "yyyymmdd"
  std::string horodatage;   // DTSTAMP, UTC
  std::string modification; // LAST-MODIFIED, UTC; none when empty
  std::string resume, lieu; // none when empty
  std::string description;  // parts ended by a line break
};

struct TypeCalendrierICal {
  std::string langue = "fr";
  std::string produit;
  std::string nom;
  std::string description;
  std::vector<TypeEvenementICal> evenements;
};

// The file's text: UTF-8, lines ended by CR LF.
std::string EcrireCalendrier(const TypeCalendrierICal& calendrier);

// A file name for a resource: the characters that no file system takes
// ("*,/:<>?\|~ and the double quote) removed, then ".ics".
std::string NomFichierICal(std::string_view nom);

}  // namespace vt
