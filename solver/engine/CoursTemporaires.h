#pragma once
// Temporary courses: a course that does not exist yet (a block being drawn
// on the grid) or a copy of a course restricted to some weeks, evaluated by
// the ordinary evaluator and deleted afterwards. They are written straight
// into the course and relation stores, never through the table's journalled
// changes, marked local (the course table refuses to serialise them) and
// given negative identifiers so that they never meet a real course's. Inside
// a store transaction they go with its rollback like any other change.
// Callers bracket their whole use with the calculation bracket so that no
// compaction runs meanwhile.

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The first identifier of -1, -2, -3, ... (as a signed value) that no record
// of the table holds, tried in turn against the identifier index.
uint32_t NumeroTemporaireLibre(void* xi);

// A temporary course of the subject, duration and weeks, related to the
// resource (and to each component when it is a group); cours gets its
// record number. Nothing remains when it fails.
bool CreerCoursTemporaire(uint32_t matiere, uint32_t duree, const TypeDomaineHebdomadaire& semaines, uint32_t& cours,
                          uint32_t ressource);
// A temporary relation of the course to the resource on the weeks, and to
// each component when the resource is a group; false when one was refused.
bool AjouterRessourceTemporaire(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
// A temporary copy of the course restricted to the weeks, with copies of its
// relations; the source's link names the copy and the copy's the source, and
// the course table is left on the copy.
bool DupliquerCoursTemporaire(uint32_t source, const TypeDomaineHebdomadaire& semaines, uint32_t& cours);
// Deletes the temporary course with its relations and clears the link of the
// course it was copied from. Nothing happens for 0, a course that cannot be
// read, or a real course: one deleted here would escape the journal.
void SupprimerCoursTemporaire(uint32_t cours);

}  // namespace vt
