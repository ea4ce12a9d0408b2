#pragma once
// Fills the typology rules' port with the typology table and services.

namespace vt {

void InstallerTypologies();
// The civilities' and kinds of establishment's lists of the edition
// dialog, from their tables and services; InstallerTypologies calls it.
void InstallerListesParametres();

}  // namespace vt
