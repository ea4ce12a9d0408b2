#pragma once
// A member of a screen's port called when it is filled; an empty one answers
// the empty value of its result, as a program without that screen would.

#include <functional>
#include <utility>

namespace vt {

template <class F, class... A>
auto AppelerPort(const F& f, A&&... a) {
  using R = decltype(f(std::forward<A>(a)...));
  if (!f) return R{};
  return f(std::forward<A>(a)...);
}

}  // namespace vt
