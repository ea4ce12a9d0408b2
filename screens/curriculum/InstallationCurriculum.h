#pragma once
// What the curriculum screens give the screens that need a weighting: the
// course commands' picker and the extraction dialog's weighting combo.

namespace vt {

void InstallerEcransCurriculum();

}  // namespace vt
