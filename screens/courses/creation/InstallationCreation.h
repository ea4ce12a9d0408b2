#pragma once
// What the course creation, the sheet editing and the resource choice give
// the program at start: the course service's follow-ups of a creation, the
// rows of the resource and subject lists of the selection dialog.

namespace vt {

void InstallerEcransCreation();

}  // namespace vt
