#pragma once
// What the curriculum screens give the screens that need a weighting: the
// course commands' picker, the extraction dialog's weighting combo and the
// course texts' weighting.

namespace vt {

void InstallerEcransCurriculum();

}  // namespace vt
