#pragma once
// Milliseconds of a monotonic clock, for throttles and time budgets. Windows
// read it through a function they are given, so that tests move time by hand
// instead of sleeping.

#include <cstdint>
#include <functional>

namespace vt {

using THorloge = std::function<uint64_t()>;

// Milliseconds since the program's first call, from QElapsedTimer.
uint64_t TicksMs();
inline THorloge HorlogeSysteme() { return &TicksMs; }

}  // namespace vt
