#pragma once
// What the services answer for the layers below them, installed once at
// start by the program's registration: the steps of a resource's deletion
// that go through the other services, and the steps of the processing after
// reading that are service calls.

namespace vt {

void InstallerCrochetsServices();

}  // namespace vt
