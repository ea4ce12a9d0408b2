#pragma once
// What the placement computations need of the screens, without Qt: a pump
// that lets pending window events through between two steps of a long
// computation (the application installs it at start), so that windows
// repaint and an interrupt button can be pressed.

#include <functional>

namespace vt {

using TPompeMessages = std::function<void()>;
// nullptr leaves the pump empty: AvancerCalcul then does nothing.
void InstallerPompeMessages(TPompeMessages pompe);
// Runs the installed pump once.
void AvancerCalcul();

}  // namespace vt
