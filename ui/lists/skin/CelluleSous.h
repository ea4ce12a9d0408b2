#pragma once
// The cell of a list with declared columns under a point of its viewport, as
// the screens read it that react to one column: a hand cursor over it, a
// click on its tick, a long press on its text, a menu from its title.

#include <QPoint>
#include <cstdint>

namespace vt {

class TInfoColonne;
class TKvdStringList;

struct TCelluleSous {
  // The declared column there; null off the columns.
  const TInfoColonne* colonne = nullptr;
  // The grid row, title rows included; negative off the rows.
  int32_t rang = -1;
  // The data row, 0 the first under the titles; -1 on the titles or off the rows.
  int32_t ligne = -1;
  bool SurTitre() const { return rang >= 0 && ligne < 0; }
};

TCelluleSous CelluleSous(const TKvdStringList& liste, const QPoint& p);

}  // namespace vt
