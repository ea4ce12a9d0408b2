#pragma once

namespace vt {
// The start-up registration of every unit built so far: meta-information of
// the serialisable classes and value types, and what later units add.
void EnregistrerUnites();
}  // namespace vt
