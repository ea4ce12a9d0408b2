#pragma once
// A class name given to a class template as an argument, so that each
// instance of a container template carries the system name of its class:
// _PARAM_Classe<TMethodesCardinal, "TParametreCardinal">.

#include <cstddef>

namespace vt {

template <size_t N>
struct NomGabarit {
  char texte[N];
  constexpr NomGabarit(const char (&t)[N]) {
    for (size_t i = 0; i < N; ++i) texte[i] = t[i];
  }
};

}  // namespace vt
