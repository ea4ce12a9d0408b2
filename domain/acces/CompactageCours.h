#pragma once
// Whether two courses may be merged into one, the potential weeks of a
// mobile family handed down to its sons, and the request to compact every
// father course. Used by the course service, the course screens and the
// placement engine.

#include <cstdint>

namespace vt {

// Answers a set over the course field COMPACTABILITE: NonIdentique (1),
// NonCompactable (2), NonEvaluable (4); 0 when B may be merged into A under
// the criteria (0x7FFF for all). 0 as well when A or B cannot be read.
uint8_t ComparerCoursCompactables(uint32_t a, uint32_t b, uint16_t criteres);
// Sons' potential weeks := (their weeks ∪ father's potential weeks); a son is
// written only when this changes it. Nothing for a course that is not mobile.
void PropagerDomaineAuxCoursFils(uint32_t cours);
// Every father course handed to the compaction request (which leaves them
// alone while a calculation runs).
void CompacterCoursPeres();

}  // namespace vt
