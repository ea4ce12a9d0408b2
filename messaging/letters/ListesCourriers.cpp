/*
 * Gives a skinned list its common look and reserves its fixed rows at the top.
 */
#include "messaging/letters/ListesCourriers.h"

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

void PreparerListeCourriers(TQLSkinListe* liste, TKvdOptions options) {
  TKvdStringList* l = liste->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goThumbTracking});
  l->ShowKvdHint = true;
  l->SetKvdOptions(options);
  const int32_t fixes = options.Contient(TKvdOption::AvecCreation) ? 2 : 1;
  // An empty list with the creation row grows to 2 rows first, so that the fixed rows never
  // outnumber the rows.
  if (l->RowCount() < fixes) l->SetRowCount(fixes);
  l->SetFixedRows(fixes);
}

}  // namespace vt
