#pragma once
// Fills the availability panel's port with the program's tables, rights,
// services and boxes.

namespace vt {

void InstallerPanneauDisponibilites();

}  // namespace vt
