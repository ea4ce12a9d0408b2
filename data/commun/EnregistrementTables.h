#pragma once
// The reference tables join the product base by their data-object names;
// the shell calls this at start, before any base is made, and after the
// resource table has registered (the quota table joins only with it).
// Calling it again changes nothing.

namespace vt {

void EnregistrerTablesReference();

}  // namespace vt
