#pragma once

namespace vt {

// Fills the subject-extraction port from the subject, family and
// sub-family tables.
void InstallerExtractionRessources();

}  // namespace vt
