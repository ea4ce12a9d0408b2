#pragma once
// The type-ahead of the teacher, diploma, group and room lists: the text
// typed over a list turned into the row to jump to. Rows are displayed
// entries of the display index, numbered from 1 among those of their first
// genre in display order; a text beyond every name answers the number of
// resources, which lies past the last row.

#include <cstdint>
#include <string>

#include "database/services/TypesNoyau.h"

namespace vt {

// The first displayed entry, in name order, of the first resource of that
// kind whose name is not below the text. TD groups and options go to
// ChercherRangSaisieTDOption. The resource table's current record is kept.
uint32_t ChercherRangSaisieRessource(const std::string& texte, TypeGenreRessource genre);

// TD groups and options sit under their diploma: the search runs among the
// shown entries of that kind under the diploma of the current resource. The
// row is that of the least name not below the text (without case), of the
// one shown higher among equal names; beyond every name, the row of the
// greatest name (then code); the number of resources when the diploma has
// none.
uint32_t ChercherRangSaisieTDOption(const std::string& texte, TypeGenreRessource genre);

}  // namespace vt
