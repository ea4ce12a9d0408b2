#pragma once

namespace vt {

// The extraction of courses: its marks in the per-user parameters, its
// questions and refreshes, and what its dialog lists.
void InstallerExtractionCours();

}  // namespace vt
