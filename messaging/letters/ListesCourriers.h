#pragma once
// The skinned lists of the letter and SMS screens share their look: rows of
// 19 pixels, lines both ways, columns sized by the planner, a row's hint;
// one title row, and under it the creation row when the list creates.

#include "ui/lists/core/ListeAbstraite.h"

namespace vt {

class TQLSkinListe;

void PreparerListeCourriers(TQLSkinListe* liste, TKvdOptions options);

}  // namespace vt
