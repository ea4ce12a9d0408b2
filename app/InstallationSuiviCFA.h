#pragma once
// The apprenticeship-centre follow-up given to the layers that wait for it:
// the teacher list's centre columns and the export's follow-up columns.

namespace vt {

void InstallerSuiviCFAProgramme();

}  // namespace vt
