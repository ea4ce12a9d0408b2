#pragma once
// The median time of a benchmark's step over a few rounds, in milliseconds:
// one slow round (a page fault, another program on the core) does not move it.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace vt::banc {

// The middle of a few times (the upper one of an even count).
inline double MedianeDe(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double Mediane(int tours, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < tours; ++i) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  return MedianeDe(std::move(ms));
}

// A step against its baseline on a shared machine: the two are timed in
// turn, round after round, so that a busy spell of the machine weighs on
// both alike, and the ratio is the median of each round's own ratio. Times
// in milliseconds.
struct TContreBase {
  double Base = 0, Mesure = 0, Rapport = 0;
};

template <class B, class M>
TContreBase ContreBase(int tours, B&& base, M&& mesure) {
  std::vector<double> b, m, r;
  auto temps = [](auto&& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  };
  for (int i = 0; i < tours; ++i) {
    b.push_back(temps(base));
    m.push_back(temps(mesure));
    r.push_back(m.back() / std::max(b.back(), 1e-9));
  }
  return {MedianeDe(std::move(b)), MedianeDe(std::move(m)), MedianeDe(std::move(r))};
}

}  // namespace vt::banc
