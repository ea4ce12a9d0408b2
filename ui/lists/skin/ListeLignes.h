#pragma once
// The set-up that the screens' small skinned lists share: rows that are a
// range of the screen's own items, without the count labels, the type-ahead
// search left out; and the one line of text their cells draw.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <functional>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"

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

// Two lists that show the same rows side by side (names and figures): the
// rows chosen in one are chosen in the other.
inline void CopierSelection(TQLSkinListe* source, TQLSkinListe* cible) {
  cible->ViderSelection();
  for (int32_t i = 1; i <= source->NombreSelections(); ++i) cible->AjouterSelection(source->LigneSelectionnee(i));
  cible->Liste()->viewport()->update();
}

// A cell of one line of text: its background filled, the text in the ink
// (and the font, when given) within the margins; the painter is left as it
// was for the next cell.
inline void DessinerCelluleTexte(QPainter& p, const QRect& rect, const QString& texte, const QColor& fond,
                                 const QColor& encre, int32_t margeGauche, int32_t margeDroite,
                                 const QFont* police = nullptr) {
  p.fillRect(rect, fond);
  p.save();
  if (police) p.setFont(*police);
  p.setPen(encre);
  DessinerTexteAvecMarges(p, rect, texte, margeGauche, margeDroite);
  p.restore();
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
