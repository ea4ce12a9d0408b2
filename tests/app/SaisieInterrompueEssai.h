#pragma once

// An entry over a sheet's field ended as a planner ends it, by a click on
// another record in the list beside the sheet.

#include <QApplication>
#include <QDateEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {

// The entry is a loop of its own, answered from a timer: typed by `taper`
// once it shows (the open in-line entry, or the date entry `fiche` shows),
// with the focus a planner's active window gives it, and `ailleurs` (a
// point of `ecran`) clicked once it has that focus. `ouvrir` opens the entry
// with the mouse. True once the click elsewhere was made.
inline bool TaperPuisCliquerAilleurs(QWidget* ecran, QWidget* fiche, const std::function<void(QWidget*)>& taper,
                                     QPoint ailleurs, const std::function<void()>& ouvrir) {
  bool repondue = false;
  QPointer<QWidget> tapee;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (repondue) return;
    if (tapee) {
      if (QApplication::focusWidget() != tapee) return;
      repondue = true;
      QTest::mouseClick(ecran->windowHandle(), Qt::LeftButton, {}, ailleurs);
      return;
    }
    QWidget* entree = TChampsSaisieSimple::Ouvert();
    if (!entree) {
      for (QDateEdit* d : fiche->findChildren<QDateEdit*>())
        if (d->isVisible()) entree = d;
    }
    if (!entree || !entree->isVisible()) return;
    tapee = entree;
    ecran->activateWindow();
    entree->setFocus(Qt::OtherFocusReason);
    taper(entree);
  });
  pilote.start();
  ouvrir();
  return QTest::qWaitFor([&] { return repondue; }, 3000);
}

}  // namespace vt::essai
