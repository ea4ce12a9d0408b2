#pragma once
// The first n weeks of a set of weeks held as bits (the lowest bits first), for
// the computations that work on the bits themselves.

#include <cstdint>

namespace vt {

// All of them when the set has fewer.
constexpr uint64_t PremiersBitsSemaines(uint64_t s, int64_t n) noexcept {
  uint64_t r = 0;
  for (; s && n > 0; --n) {
    const uint64_t bas = s & (~s + 1);
    r |= bas;
    s &= ~bas;
  }
  return r;
}

}  // namespace vt
