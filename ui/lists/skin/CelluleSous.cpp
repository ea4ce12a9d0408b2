/*
 * Turns a viewport point into the declared column, grid row and data row there, taking the title
 * rows off the last.
 */
#include "ui/lists/skin/CelluleSous.h"

#include "ui/lists/skin/ListeColonnes.h"

namespace vt {

TCelluleSous CelluleSous(const TKvdStringList& liste, const QPoint& p) {
  int32_t colonne = -1, rang = -1;
  liste.PointVersCellule(p.x(), p.y(), colonne, rang);
  TCelluleSous c;
  c.colonne = liste.ColonneALaPosition(colonne);
  c.rang = rang;
  if (rang >= liste.FixedRows()) c.ligne = rang - liste.FixedRows();
  return c;
}

}  // namespace vt
