#pragma once
// What the program tests of the dialogs with a day grid and a period do
// with the mouse: a cell's centre to press, one week chosen alone in the
// period's week editor, and the titles the days take that week.

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <bit>
#include <cstdint>

#include "base/temps/Jours.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt::essai {

// The centre of a cell of the grid, in the dialog's pixels.
inline QPoint CentreCelluleJours(QWidget* fiche, TQLCustomGrille* grille, int32_t jour, int32_t place) {
  const TRect r = grille->RectangleCellule({jour, place});
  return grille->CellArea()->mapTo(fiche, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// From the first week held to the last, every week let go by a drag, then
// `semaine` clicked: it is the period alone.
inline void ChoisirSemaineSeule(QWidget* fiche, TQLSkinCustomDomaine* editeur, uint64_t avant, int32_t semaine) {
  QWindow* fenetre = fiche->windowHandle();
  TQLSkinCustomPanelDomaine* rangee = editeur->Rangee();
  const auto centre = [&](int32_t s) { return rangee->mapTo(fiche, rangee->RectCellule(s).center()); };
  const int32_t premiere = std::countr_zero(avant);
  QTest::mousePress(fenetre, Qt::LeftButton, {}, centre(premiere));
  for (int32_t s = premiere + 1; s <= 52; ++s) QTest::mouseMove(fenetre, centre(s));
  QTest::mouseRelease(fenetre, Qt::LeftButton, {}, centre(52));
  QApplication::processEvents();
  QTest::mouseClick(fenetre, Qt::LeftButton, {}, centre(semaine));
  QApplication::processEvents();
}

// Each working day's short name and date that week ("lun. 08"), which its
// column's title starts with.
inline QStringList DebutsTitresJours(int32_t semaine) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  QStringList debuts;
  for (int32_t j = 1; j <= 7; ++j)
    if (ouvres.EstJourOuvre(j)) {
      const TDateTime date = TJourVT::DateJourSemaine(j, semaine, TTempsVT::PremiereDate());
      debuts << QLocale(QLocale::French).toString(QDate(1899, 12, 30).addDays(qint64(date)), "ddd dd");
    }
  return debuts;
}

}  // namespace vt::essai
