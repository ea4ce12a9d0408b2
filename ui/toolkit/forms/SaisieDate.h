#pragma once
// A date typed in place over a control, in the skinned date edit: Return or
// a loss of focus keeps it, Escape gives it up. Commands that ask whether an
// entry runs (SaisieEnCours) see it as any in-place entry.

#include <QDate>
#include <QDateEdit>
#include <QPointer>
#include <cstdint>

#include "foundation/calendar/Dates.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

class QEventLoop;

namespace vt {

class TChampsSkinSaisieDate : public TQLbsSkinDateEdit {
  Q_OBJECT
 public:
  TChampsSkinSaisieDate(QWidget* parent, QEventLoop& boucle);
  bool Garde() const noexcept { return garde_; }
  void TerminerSaisie(bool garder);
  // Ends the entry as the planner leaving it ends it.
  void Quitter();
  // The date entry that runs, if any, with or without the focus.
  static TChampsSkinSaisieDate* Ouverte();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QEventLoop& boucle_;
  bool fini_ = false, garde_ = false, finiParTouche_ = false;
};

// Program dates (days since 30/12/1899) and calendar dates.
QDate DateQt(TDateTime date);
TDateTime DateProgramme(const QDate& date);

// Edits the date over the control; true with the date kept.
bool SaisirDate(QWidget* controle, TDateTime& date);
// The same over a rectangle of a widget (a list's cell: its viewport).
bool SaisirDate(QWidget* hote, const QRect& rect, TDateTime& date);

}  // namespace vt
