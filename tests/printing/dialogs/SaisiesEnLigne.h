#pragma once
// Answers the in-place entries a frame opens one after another: each time an
// entry is open, types the next text and ends it with its key; `faites`
// counts the entries answered.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <utility>
#include <vector>

#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {

inline void RepondreSaisies(QTimer& machine, std::vector<std::pair<QString, int>> reponses, int32_t& faites) {
  QObject::connect(&machine, &QTimer::timeout, [reponses = std::move(reponses), &faites] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || size_t(faites) >= reponses.size()) return;
    const auto& [texte, touche] = reponses[size_t(faites)];
    for (QChar c : texte) {
      QKeyEvent t(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &t);
    }
    ++faites;
    QKeyEvent fin(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(e, &fin);
  });
  machine.start(5);
}

}  // namespace vt::essai
