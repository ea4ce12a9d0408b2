#pragma once
// Fills the typology rules' port with the typology table and services.

namespace vt {

void InstallerTypologies();

}  // namespace vt
