#pragma once

namespace vt {
// The half-board, hour-label and configuration sets join the product base.
void EnregistrerParametresBaseProduit();
}  // namespace vt
