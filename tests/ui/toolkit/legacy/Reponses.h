#pragma once
// Answers modal windows from a timer, one action per window in the order the
// windows appear (wait windows aside), so that no test blocks on a window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace vt {

class TRepondeur {
 public:
  // A window still modal this long after its answer (an answer that failed
  // half-way, or a window nobody answers) is closed as a failure: a slow
  // machine must fail the test, never hang it.
  static constexpr qint64 DelaiFermeture = 15000;
  static constexpr qint64 DelaiInstallation = 30;

  explicit TRepondeur(std::deque<std::function<void(QWidget*)>> actions) : actions_(std::move(actions)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      QWidget* modale = QApplication::activeModalWidget();
      // A wait window comes and goes with the work it shows: it is no
      // question, and a slow machine shows it long enough to be taken for one.
      if (!modale || modale->inherits("vt::TQLSkinPatience")) return;
      if (modale != derniere_) {
        derniere_ = modale;
        repondue_ = false;
        depuis_.start();
        return;
      }
      // Answered once its first events are through: a window set up by its
      // first show (layouts, deferred values) takes no click before that.
      if (!repondue_ && depuis_.elapsed() >= DelaiInstallation && modale->isVisible()) {
        repondue_ = true;
        depuis_.start();
        if (actions_.empty()) return;
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action(modale);
        return;
      }
      if (depuis_.elapsed() < DelaiFermeture) return;
      ADD_FAILURE() << "window \"" << modale->windowTitle().toStdString() << "\" ("
                    << modale->metaObject()->className() << ") left open";
      depuis_.start();
      if (auto* d = qobject_cast<QDialog*>(modale)) {
        d->reject();
      } else {
        modale->close();
      }
    });
    minuterie_.start(5);
  }
  bool Fini() const { return actions_.empty(); }

 private:
  std::deque<std::function<void(QWidget*)>> actions_;
  // Watched through a guard: a new window may take a freed one's address.
  QPointer<QWidget> derniere_;
  bool repondue_ = false;
  QElapsedTimer depuis_;
  QTimer minuterie_;
};

}  // namespace vt
