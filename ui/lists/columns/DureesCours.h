#pragma once
// The two durations of a course that the course list both shows and sorts
// by. The cell and the sort read them here, so that a list sorted by one of
// them always reads in the order of what it shows. No Qt here.

#include <cstdint>

namespace vt {

// The annual duration in half places, as LibelleHeure reads it: duration x
// 2 x sessions; a course with children, the sum over them. 0 for a course
// that does not exist.
uint64_t DureeAnnuelleCours(uint32_t cours);

// The duration placed over the weeks given, in places (twice that for
// LibelleHeure): duration x the placed weeks among them, a course that is
// not placed giving 0; a course with children, the sum over them.
uint64_t DureePlaceeSurPeriodeCours(uint32_t cours, uint64_t semaines);

}  // namespace vt
