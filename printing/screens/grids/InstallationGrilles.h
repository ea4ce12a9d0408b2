#pragma once

namespace vt {

// The occupation and planning print screens under their class names, for
// the print definitions' GRILLEINDISPO, PLANNINGJOUR, PLANNINGHEBDO and
// PLANNINGRESS keys.
void InstallerImpressionsGrilles();

}  // namespace vt
