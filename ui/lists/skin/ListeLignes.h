#pragma once
// The set-up that the screens' small skinned lists share: rows that are a
// range of the screen's own items, without the count labels, the type-ahead
// search left out.

#include <functional>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

// fixes: the title rows (and the creation row); options: the list's
// creation, deletion and modification rights; existe: whether a row of the
// inner list shows one of the screen's items (its cells are drawn).
inline void PreparerListeLignes(TQLSkinListe* liste, int32_t fixes, TKvdOptions options, TScrollStyle barres,
                                std::function<bool(int32_t ligne)> existe) {
  TKvdStringList* l = liste->Liste();
  if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
  l->SetFixedRows(fixes);
  l->SetOptions(fixes > 0 ? TListOptions{TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goVertLine}
                          : TListOptions{TListOption::goHorzLine, TListOption::goVertLine});
  l->SetKvdOptions(options);
  liste->LibelleSelection().SetVisible(false);
  liste->LibelleExtraction().SetVisible(false);
  liste->SetScrollBars(barres);
  liste->SurAccederAuPremier = [existe = std::move(existe)](TQLSkinListe*, TListCoord c) { return existe(c.Y); };
  liste->SurAvancer = liste->SurAccederAuPremier;
  liste->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
}

// A ruled list of a display whose cells act on a double click or Return
// (editable), with a range of rows chosen at once; options: its creation,
// deletion, modification and selection rights. Its title rows come first.
inline void PreparerListeEditable(TKvdStringList* l, TKvdOptions options) {
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->SetKvdOptions(options);
}

// A list whose total rows fold and unfold the rows under them (the teaching
// services, the courses of a resource): editable so that a double click or
// Return acts on a cell, though nothing is ever typed; several rows chosen.
inline void PreparerListeDepliable(TKvdStringList* l) {
  PreparerListeEditable(l, TKvdOptions{TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
}

}  // namespace vt
