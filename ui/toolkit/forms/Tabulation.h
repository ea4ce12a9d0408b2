#pragma once
// A Tab or Backtab key press that a control keeps for itself instead of
// letting Qt move the focus: handed to the control's own key handler.
//
//   bool TChampsSaisieSimple::event(QEvent* e) {
//     if (PasserTabulation(e, [this](QKeyEvent* k) { keyPressEvent(k); })) return true;
//     return QLineEdit::event(e);
//   }

#include <QEvent>
#include <QKeyEvent>

namespace vt {

// True when the event was such a key press (then handed to `traiter`).
template <class Traiter>
bool PasserTabulation(QEvent* e, Traiter&& traiter) {
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return false;
  traiter(k);
  return true;
}

}  // namespace vt
