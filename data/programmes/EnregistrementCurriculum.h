#pragma once
// Joins the curriculum tables (external files, programmes, their contents,
// resources and attached documents) to the product base at start, and has
// the base purge the unreferenced external files after each reading.

namespace vt {

void EnregistrerTablesCurriculum();

}  // namespace vt
