#pragma once
// The range of days of an archive of sent letters or text messages: two
// pickers, the start one listing the working days of the first week of the
// planner's week selection, the end one those of its last week, in the long
// date format. The kept days are selected (their weekdays when they fall in
// other weeks); a day chosen past the other bound takes that bound; without
// a selected week both pickers are empty and off, and the archive shows
// everything.

#include <QWidget>
#include <functional>
#include <vector>

#include "foundation/calendar/Dates.h"

class QComboBox;

namespace vt {

class TPlageJoursArchive : public QWidget {
 public:
  // debut, fin: the days kept by the planner (0: none yet).
  TPlageJoursArchive(QWidget* parent, TDateTime debut, TDateTime fin);

  // The pickers filled again from the week selection.
  void Remplir();
  // Other days kept (the first one not after the other), then Remplir.
  void Definir(TDateTime debut, TDateTime fin);
  TDateTime Debut() const noexcept { return debut_; }
  TDateTime Fin() const noexcept { return fin_; }
  // Whether a week is selected (else the whole archive is shown).
  bool Active() const;
  QComboBox* ComboDebut() const noexcept { return debut__; }
  QComboBox* ComboFin() const noexcept { return fin__; }
  // After a day was chosen (the bounds set and the pickers filled again).
  std::function<void()> SurChangement;

 private:
  void ChoisirDebut(int item);
  void ChoisirFin(int item);
  TDateTime debut_ = 0, fin_ = 0;
  std::vector<TDateTime> datesDebut_, datesFin_;
  QComboBox *debut__, *fin__;
};

}  // namespace vt
