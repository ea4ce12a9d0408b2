#pragma once
// The courses of a resource read from the open base, as the rows of the
// courses-of-a-resource display take them.

#include <functional>

#include "screens/courses/ressource/rules/LignesCoursRessource.h"

namespace vt {

// Each course once, fathers left out; the weeks of its links to the
// resource, the other resources and the rooms, the duration in seconds by
// the grid's places per hour (none without places per hour) and the
// weighting's coefficient. The course and relation cursors are kept.
// A TD group's or an option's courses are counted under its diploma.
TEntreeCoursRessource LireCoursRessource(uint32_t ressource);

// The diploma of a TD group or an option linked to it, else 0.
uint32_t DiplomeDeLaPartie(uint32_t ressource);

// A student's courses: those of its diplomas, TD groups and options, each
// read by `lire` (the base when unset) and each course once.
TEntreeCoursRessource LireCoursEleve(uint32_t eleve, const std::function<TEntreeCoursRessource(uint32_t)>& lire = {});

// A teacher's expected service over those weeks, in seconds: its service
// as it stands when the contributions are annual, else its weekly service
// times the weeks. 0 for any other resource.
int64_t ServiceAttenduSecondes(uint32_t professeur, uint64_t semaines);

// What the cursus of a diploma, TD group or option expects, subject by
// subject and typology, in seconds (the contributions of the cursus and of
// its modules that reach the resource), the parts' cursus added to it. The
// contribution cursor is kept.
std::vector<TAttenduMatiere> AttendusDuCursus(uint32_t ressource, const std::vector<uint32_t>& parties = {});

// The TD groups and options of a diploma whose links to them are not
// compulsory: their courses are not the diploma's own, so its display adds
// them. Empty for a diploma with compulsory links or any other resource.
std::vector<uint32_t> PartiesNonObligatoires(uint32_t diplome);

}  // namespace vt
