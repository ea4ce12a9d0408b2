#pragma once
// What the layers below ask of the program itself, answered from the data
// that has landed: the main base marked modified, version texts and the
// message window of the base, the base and user settings the column
// catalogue and the selection dialog read, the chooser rows of periods,
// sites, statuses and lengths, and the user's calendar. Run at the end of
// the start registration, after every layer has installed its own answers:
// only members still empty are filled.

namespace vt {

void InstallerCrochetsCoquille();

}  // namespace vt
