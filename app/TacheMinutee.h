#pragma once
// A task of the open base run by a single-shot timer that the application
// owns (the automatic backup, the automatic closing of past weeks): the task
// runs again when the timer fires and when a base is opened, and a closed
// base leaves no timer that would run it on the next one too early.

#include <QPointer>
#include <QTimer>

#include "foundation/calendar/Dates.h"

namespace vt {

class TTacheMinutee {
 public:
  explicit TTacheMinutee(void (*tache)()) : tache_(tache) {}
  // Stops the timer; false without an application (nothing to arm then).
  bool Arreter();
  // Arms the timer for `delai` days, at least one second, at most `plafond` days.
  void Armer(TDateTime delai, double plafond);
  // Runs the task at each opening of a base and stops the timer before each
  // closing; subscribed once, whatever the number of calls.
  void SuivreBases();
  bool Programmee() const;

 private:
  QTimer& Minuterie();
  void (*tache_)();
  QPointer<QTimer> minuterie_;
  bool abonne_ = false;
};

}  // namespace vt
