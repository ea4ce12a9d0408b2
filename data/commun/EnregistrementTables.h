#pragma once
// The reference tables join the product base by their data-object names;
// the shell calls this once at start, before any base is made.

namespace vt {

void EnregistrerTablesReference();

}  // namespace vt
