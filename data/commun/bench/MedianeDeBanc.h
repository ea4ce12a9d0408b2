#pragma once
// The median time of a benchmark's step over a few rounds, in milliseconds:
// one slow round (a page fault, another program on the core) does not move it.

#include <algorithm>
#include <chrono>
#include <vector>

namespace vt::banc {

template <class F>
double Mediane(int tours, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < tours; ++i) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace vt::banc
