#pragma once
// A course relation of a resource and its course, read from the tables, as
// the grids see them (TypeCoursDeRessource of Occupation.h).

#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/occupation/Occupation.h"

namespace vt {

TypeCoursDeRessource CoursDeRessource(const TypeRelationCoursXi& relation, const TypeCoursXi& cours);

}  // namespace vt
