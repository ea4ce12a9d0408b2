#pragma once
// What the resource screens give the layers beneath at start (called from
// the program's registration): the current resource of each resource list
// kind, which the course sheet keeps in step with its courses, and the
// refresh and reselection of a resource list after it was sorted.

namespace vt {

void InstallerEcransRessources();

}  // namespace vt
