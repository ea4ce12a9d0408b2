#pragma once
// The set-up of the small detail lists of the course screens, one code for
// the course detail, the protections' users, a course's personalised
// subjects, its attached documents and the courses at a place.

#include <cstdint>
#include <functional>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

// The walk over the screen's rows under the title rows: existe tells whether
// the row (0 the first under the titles) shows one of the screen's items;
// typing in the list looks nothing up.
inline void ParcourirLignesDetail(TQLSkinListe* liste, std::function<bool(int32_t ligne)> existe) {
  liste->SurAccederAuPremier = [existe = std::move(existe)](TQLSkinListe* s, TListCoord c) {
    return existe(c.Y - s->Liste()->FixedRows());
  };
  liste->SurAvancer = liste->SurAccederAuPremier;
  liste->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
}

// 19-pixel rows ruled both ways under one title row, with the given rights
// and scroll bars, no sort and no count labels, walked as above.
inline void PreparerListeDetailCours(TQLSkinListe* liste, TKvdOptions options, TScrollStyle barres,
                                     std::function<bool(int32_t ligne)> existe) {
  TKvdStringList* l = liste->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine});
  l->SetFixedRows(1);
  l->SetKvdOptions(options);
  liste->SetNombreTris(0);
  liste->SetScrollBars(barres);
  liste->LibelleExtraction().SetVisible(false);
  liste->LibelleSelection().SetVisible(false);
  ParcourirLignesDetail(liste, std::move(existe));
}

}  // namespace vt
