#pragma once
// A closed list (a combo box whose text cannot be edited) answers the keys
// typed on it by the item whose text starts with them: "2" picks "2h00",
// "1" then "0" picks "10h00". Keys typed within a second of each other make
// one text. A text that no item starts with changes nothing: the choice made
// before the typing stands, the list beeps and tells the planner what was
// typed and the values it offers, and the rest of that typing is passed by,
// rather than landing on a neighbouring item in silence.

#include <QComboBox>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ListeFermeeValeurAbsente,
         "« %1 » n'est pas dans la liste : le choix reste « %2 ».\nChoisissez l'une de ses valeurs, de « %3 » à « %4 ».")

// Gives a combo box the typing above (kept while its text is not editable).
void FermerSaisieListe(QComboBox* liste);

}  // namespace vt
