#pragma once
// Joins the curriculum tables (modules, cursus links, contributions, cursus
// personalisations, external files, programmes, their contents, resources
// and attached documents) to the product base at start, and has
// the base purge the unreferenced external files after each reading.

namespace vt {

void EnregistrerTablesCurriculum();

}  // namespace vt
