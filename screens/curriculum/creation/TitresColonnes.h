#pragma once
// The titles of the creation screens' lists: a title bold and centred over
// every title row of its column, with no line across it, and a group's title
// over the first title row of a run of columns, whose own titles stand in
// the row below.

#include <QString>
#include <cstdint>

#include "ui/lists/core/InfoColonne.h"

class QRect;

namespace vt {

class TKvdCustomAbstractList;

// A column whose title spans the title rows (the list then leaves out the
// line between them) unless it is told otherwise.
class TColonneTitreEtendu : public TInfoColonneCallbacks {
 public:
  using TInfoColonneCallbacks::TInfoColonneCallbacks;
  bool SurDeuxLignes = true;
  bool TitreSurLignesFixes() const override { return SurDeuxLignes; }
};

// The column's title over the title rows up to `derniere` (all of them when
// negative): each row draws its share of the text, the line below it
// included; a row below `derniere` is left to what stands in it.
void DessinerTitreSurLignesFixes(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                                 int32_t derniere = -1);

// The title of the group of columns debut..fin (display positions) in the
// first title row, each cell drawing its share, and the column's own title
// in the second row. The grid draws the line between the group's cells of
// the first row over its title: the group's last column lays that title
// again once the second row is drawn.
void DessinerTitreGroupe(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, int32_t debut,
                         int32_t fin, const QString& titreGroupe);

}  // namespace vt
