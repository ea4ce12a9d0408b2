#pragma once
// The courses and the resources of one day, without the dialog: which week
// and weekday a date is, which dates the dialog accepts, whether a course
// takes place that day, and the extractions themselves.
//
//   if (ControlerDateDuJour(date) == RD_Aucun) ExtraireCoursDuJour(date);

#include <cstdint>
#include <vector>

#include "data/cours/EnregistrementCours.h"

namespace vt {

// The weekday (1 Monday .. 7) and the week (1 for the base's first date's
// week) of a date.
struct TJourExtrait {
  int32_t jour = 0;
  int32_t semaine = 0;
};
TJourExtrait JourExtrait(double date, double premiereDate);

// Why a typed date is refused.
enum TRefusDate : uint8_t { RD_Aucun, RD_JourNonOuvre, RD_HorsLimites };
TRefusDate ControlerDateDuJour(double date);
// Today when it falls in the base's year, else the base's first date.
double DateDuJourProposee(double aujourdhui);

// Placed, on a place whose weekday is the day's, in one of its weeks (a
// working day need not start the week: the place's weekday decides).
bool CoursALieuLeJour(const TypeCoursXi& c, const TJourExtrait& j);

// The courses of the day become the extraction: a son through its father,
// which also needs the week among its own weeks. The number of families
// whose mark changed.
uint32_t ExtraireCoursDuJour(double date);
// The resources of the kind with a course that day, among those given.
std::vector<uint32_t> RessourcesDuJour(const std::vector<uint32_t>& ressources, double date);

}  // namespace vt
