#pragma once
// The message pump between two units of a long computation, as the lower
// layers see it: the solver, the wait screens and the long loops call
// AvancerPatience so that windows repaint and an interrupt button can be
// pressed. The application installs the platform's processing of pending
// events at start; until then the pump does nothing.
//
// It runs on the interactive thread only. Event handlers may move a table's
// current record: a caller that depends on it saves and restores it around
// the call. An exception raised by a handler reaches the caller.

#include <functional>

namespace vt {

using TPompeMessages = std::function<void()>;

// Lets every pending event through and returns when none is left.
void AvancerPatience();
// Installs the pump; an empty function puts back the one that does nothing.
// Answers the previous one.
TPompeMessages InstallerAvancerPatience(TPompeMessages pompe);

// The timetable grids on screen refreshed after a computation changed
// courses. Nothing until the grid installs its own.
void ActualiserGrillesAffichees();
std::function<void()> InstallerActualisationGrilles(std::function<void()> actualiser);

}  // namespace vt
