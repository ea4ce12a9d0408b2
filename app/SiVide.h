#pragma once
// The program fills a hook member only where the layer below left it empty:
// a member that layer filled itself keeps its own.

#include <utility>

namespace vt::installation {

template <class F, class V>
void SiVide(F& membre, V valeur) {
  if (!membre) membre = std::move(valeur);
}

}  // namespace vt::installation
