#pragma once

namespace vt {
// The half-board, hour-label and configuration sets and the verification
// information join the product base.
void EnregistrerParametresBaseProduit();
}  // namespace vt
