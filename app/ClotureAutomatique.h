#pragma once
// The automatic closing of past weeks: while the base's time parameters ask
// for it, the weeks already elapsed join the locked weeks, now and then once
// a week, one hour after the first day of each new week.

namespace vt {

// Stops the timer; when automatic closing is on, closes the elapsed weeks and
// arms the timer for the next week.
void ProgrammerClotureAutomatique();
// Installs the scheduling for the period-locking page and for the opening
// and closing of a base.
void InstallerClotureAutomatique();
// The timer waits for the next closing.
bool ClotureAutomatiqueProgrammee();

}  // namespace vt
