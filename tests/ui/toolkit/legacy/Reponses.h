#pragma once
// Answers modal windows from a timer, one action per window in the order the
// windows appear, so that no test blocks on a window.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace vt {

class TRepondeur {
 public:
  explicit TRepondeur(std::deque<std::function<void(QWidget*)>> actions) : actions_(std::move(actions)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      QWidget* modale = QApplication::activeModalWidget();
      if (!modale || modale == derniere_ || actions_.empty()) return;
      derniere_ = modale;
      auto action = std::move(actions_.front());
      actions_.pop_front();
      action(modale);
    });
    minuterie_.start(5);
  }
  bool Fini() const { return actions_.empty(); }

 private:
  std::deque<std::function<void(QWidget*)>> actions_;
  // Watched through a guard: a new window may take a freed one's address.
  QPointer<QWidget> derniere_;
  QTimer minuterie_;
};

}  // namespace vt
