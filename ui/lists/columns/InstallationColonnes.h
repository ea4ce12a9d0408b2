#pragma once
// The registration of the columns and the sorts at start: the per-user
// parameters read and write the column block and the sort choices through
// them.

namespace vt {

// Fills the column and sort sections of the per-user parameters, the
// resorting of the lists after a reading and the rebuilding of the
// teaching-service criteria; builds the column table.
void InstallerColonnesListes();

}  // namespace vt
