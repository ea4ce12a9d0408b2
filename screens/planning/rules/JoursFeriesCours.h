#pragma once
// Public holidays as the planning and course screens need them: the weeks of
// a set in which a weekday (or any day) is a holiday, with one day mask per
// week, and the walk over the placed courses that fall on a holiday; also the
// bounds of day-count entries.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// Byte w - 1 for week w; bit j for the weekday offset j from the first date.
using TypeMasquesJoursFeries = std::array<uint8_t, 52>;

int32_t JoursParAnMaximum();
int32_t NombreJoursOuvres();
int32_t NombreDemiJourneesOuvrees();

// The weeks of W in which weekday offset jour is a holiday, or any day when
// jour equals the number of working days. Holidays are walked from the first
// that starts inside the period of W, so an interval begun before it is left
// out.
void DomaineJoursFeriesAvecMasques(int32_t jour, const TypeDomaineHebdomadaire& semaines,
                                   TypeMasquesJoursFeries* masques, TypeDomaineHebdomadaire& feriees);

// Calls routine(valeur) once for each placed course (not a father) that falls
// on a holiday of W while a resource other than a room attends it that week;
// stops at the first non-zero answer and returns the last one (0 when there
// is no holiday). The course cursor is kept. With avecCondition, only the
// courses the condition accepts are looked at.
using TRoutineCoursFerie = std::function<int32_t(int32_t valeur)>;
int32_t ParcourirCoursSurJoursFeries(const TRoutineCoursFerie& routine, int32_t valeur,
                                     const TypeDomaineHebdomadaire& semaines, bool avecCondition = false,
                                     const std::function<bool(uint32_t cours)>& condition = {});

// The date of working day `jour` (its position among the working days) in a
// week, as a grid's hint writes it, marked when the day is a public holiday.
std::string TexteDateJourSemaine(int32_t semaine, int32_t jour);

}  // namespace vt
