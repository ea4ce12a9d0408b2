#pragma once
// The separator's choice of the manual and automatic import windows and of
// the automatic export's: the radio buttons of a tab, a space, a comma, a
// semicolon and another character, each identified in its group by that
// character (0 for another), and the one-character edit of the other one.

class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QObject;
class QWidget;

namespace vt {

struct TChoixSeparateur {
  // The separator's button checked; a character of no button checks the
  // other one and fills its edit (left as it is for none).
  void Montrer(char separateur) const;
  // The checked button's character, or the edit's (0 when empty).
  char Choisi() const;

  QButtonGroup* Boutons = nullptr;
  QLineEdit* Autre = nullptr;
};

// The buttons and the edit in the box, added to its row in that order.
TChoixSeparateur AjouterChoixSeparateur(QWidget* boite, QBoxLayout* ligne, QObject* proprietaire);

}  // namespace vt
