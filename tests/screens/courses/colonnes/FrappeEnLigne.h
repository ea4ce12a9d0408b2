#pragma once
// Types the texts into each in-place editor that opens, then Return: a
// planner typing into list cells, for the tests of the course screens. With
// puisEchap, the entry that opens once the texts are used up is given up
// with Escape, as a planner ends a creation walk.

#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>

#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {

class Frappe {
 public:
  explicit Frappe(std::deque<QString> textes, bool puisEchap = false) : textes_(std::move(textes)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this, puisEchap] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || e == dernier_ || (textes_.empty() && !puisEchap)) return;
      dernier_ = e;
      if (textes_.empty()) return QTest::keyClick(e, Qt::Key_Escape);
      e->selectAll();
      QTest::keyClicks(e, textes_.front());
      textes_.pop_front();
      QTest::keyClick(e, Qt::Key_Return);
    });
    minuterie_.start(2);
  }

 private:
  std::deque<QString> textes_;
  QTimer minuterie_;
  QPointer<TChampsSaisieSimple> dernier_;
};

}  // namespace vt::essai
