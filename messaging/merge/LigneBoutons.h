#pragma once
// The foot of the mail-merge, label and mail windows: their plain buttons
// in one row, pushed to the right.

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vt {

// One button of the row: where it is kept, its caption, its object name.
struct TBoutonPied {
  QPushButton*& bouton;
  QString legende;
  const char* nom;
};

// The row (without a parent: the caller puts it in its layout), a stretch
// then the buttons of `parent` in the order given.
QHBoxLayout* LigneBoutonsPied(QWidget* parent, std::initializer_list<TBoutonPied> boutons);

}  // namespace vt
