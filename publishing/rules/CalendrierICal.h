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
  // Who publishes it: a published calendar (METHOD:PUBLISH) names its
  // organizer in each component, as readers that check the method require.
  // The establishment, by its name and its mail address; without an
  // address, a mailbox of the reserved domain "invalid", which no mail
  // program sends to.
  struct {
    std::string nom;
    std::string adresse;
  } organisateur;
  std::vector<TypeEvenementICal> evenements;
  // RFC 5545 wants a calendar to hold one component at least: without any
  // event, the resource's free time over the exported period is written (a
  // VFREEBUSY without busy time), which readers show as an empty calendar.
  struct {
    std::string uid;
    std::string horodatage;  // DTSTAMP, UTC; the current time when empty
    std::string debut, fin;  // UTC; none when empty
  } libre;
};

// The file's text: UTF-8, lines ended by CR LF; one component at least.
std::string EcrireCalendrier(const TypeCalendrierICal& calendrier);

// A file name for a resource: the characters that no file system takes
// ("*,/:<>?\|~ and the double quote) removed, then ".ics".
std::string NomFichierICal(std::string_view nom);

}  // namespace vt
