#pragma once
// The course service's check of a place before it places a course there
// (TPortsServiceCours::SemainesPlaceRefusees), answered by the course
// evaluator at that one place.
//
// Every symptom of the place refuses its weeks, except the wishes, which only
// lower a place's value. Forced on occupied places ("blue"), the limits and
// constraints (the constraint weeks of the placement diagnostics: the
// course's unavailabilities, incompatible subjects, the maxima of hours, days
// and half-days, the breaks) no longer refuse; occupations, blocked places
// and public holidays still do. Holidays allowed, the holiday rule is left
// out of the evaluation, so a holiday refuses nothing. Forced over
// everything ("red"), the service asks nothing.

#include <cstdint>

namespace vt {

// The course's potential weeks on which it may not start at the place; none
// for a place outside the grid (the service refuses it itself) or a course
// that cannot be evaluated.
uint64_t SemainesPlaceRefusees(uint32_t cours, uint32_t place, bool forcerSurBleu, bool joursFeriesAutorises);

// The check installed as the course service's.
void InstallerControlePlace();

}  // namespace vt
