#pragma once
// The occupation block of the lists' preference pages (teachers, diplomas,
// groups, rooms): total or partial occupation, whether holidays and, where
// the page has it, unplaced courses count. Each change is written at once
// into the user's settings and the occupation rates are computed again;
// choosing what is already set does nothing.

#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QRadioButton;

namespace vt {

class TBlocOccupation : public QWidget {
  Q_OBJECT
 public:
  // `onglet`: the main window's tab whose list shows the rates the page is
  // about (empty for none).
  TBlocOccupation(bool avecCoursNonPlaces, std::string onglet, QWidget* parent = nullptr);

  // The rates computed again (default: the program's hook).
  std::function<void()> Recalculer;

  QRadioButton* BoutonTotale() const noexcept { return totale_; }
  QRadioButton* BoutonPartielle() const noexcept { return partielle_; }
  QCheckBox* CaseJoursFeries() const noexcept { return joursFeries_; }
  // Null when the page has no such box.
  QCheckBox* CaseCoursNonPlaces() const noexcept { return coursNonPlaces_; }

 private:
  // `partout`: the current list is shown again whatever the tab (what
  // counts changed), else only on the page's own tab (how rates read).
  void Changer(bool ancien, bool nouveau, const std::function<void(bool)>& ecrire, bool partout);

  std::string onglet_;
  QRadioButton *totale_, *partielle_;
  QCheckBox *joursFeries_, *coursNonPlaces_ = nullptr;
};

}  // namespace vt
