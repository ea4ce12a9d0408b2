#pragma once
// The resource table, the composition links, the partitions and the links
// between parts join the product base by their data-object names; the shell
// calls this once at start, before any base is made.

namespace vt {

void EnregistrerTablesRessources();

}  // namespace vt
