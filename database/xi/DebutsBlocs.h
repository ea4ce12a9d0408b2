#pragma once
// The bookkeeping of an index's block sequence (TSuiteCles, which TSuiteNumeros
// wraps): the position of each block's first entry, the block a position lies
// in, and the starts shifted after an insertion or a removal.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt::blocs {

// The block that holds position i, `taille(b)` giving block b's number of
// entries. Walks tend to read neighbouring positions, so the last block found,
// kept in `cache`, is tried first.
template <class Taille>
size_t BlocDe(const std::vector<uint32_t>& debuts, size_t& cache, uint32_t i, Taille taille) noexcept {
  size_t c = cache;
  if (c < debuts.size() && i >= debuts[c] && i - debuts[c] < taille(c)) return c;
  c = size_t(std::upper_bound(debuts.begin(), debuts.end(), i) - debuts.begin()) - 1;
  cache = c;
  return c;
}

// Adds delta to the starts of the blocks from `depuis` on.
inline void DecalerDebuts(std::vector<uint32_t>& debuts, size_t depuis, int32_t delta) noexcept {
  uint32_t* d = debuts.data();
  for (size_t j = depuis, n = debuts.size(); j < n; ++j) d[j] = uint32_t(int64_t(d[j]) + delta);
}

}  // namespace vt::blocs
