#pragma once
// The export screens' field lists as a user works them: the list scrolled
// to a row, the row clicked (or double clicked) with the mouse; the rows
// read back as their captions.

#include <QStringList>
#include <QTest>
#include <algorithm>

#include "exchange/export/ListeChamps.h"

namespace vt {

inline QStringList TextesChamps(const TListeChamps* l) {
  QStringList t;
  if (l)
    for (const QString& s : l->Libelles()) t << s;
  return t;
}

// The row r (from 0) clicked; false when it is not there or not selected
// after the click (a double click that takes the row away answers false).
inline bool CliquerRangee(TListeChamps* l, int32_t r, bool deuxFois = false) {
  if (!l || r < 0 || r >= l->Nombre()) return false;
  TKvdStringList* k = l->Liste();
  const int32_t rangee = k->FixedRows() + r;
  if (rangee < k->LigneHaut() || rangee >= k->LigneHaut() + k->VisibleRowCount())
    k->SetLigneHaut(std::max(k->FixedRows(), rangee));
  const QPoint centre = k->RectangleCellule(0, rangee).center();
  if (deuxFois)
    QTest::mouseDClick(k->viewport(), Qt::LeftButton, {}, centre);
  else
    QTest::mouseClick(k->viewport(), Qt::LeftButton, {}, centre);
  return l->Courante() == r;
}

// False when the list has no row of that caption.
inline bool CliquerChamp(TListeChamps* l, const QString& libelle, bool deuxFois = false) {
  return CliquerRangee(l, int32_t(TextesChamps(l).indexOf(libelle)), deuxFois);
}

}  // namespace vt
