#pragma once
// A walk over a whole table in the order of one of its indexes, keeping the
// records a test accepts. Included by the table units that list records by a
// field no index starts with.

#include <cstdint>

#include "database/xi/Xi.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The numbers of the records of `xi`, in the order of index k, for which
// `garder` holds; none when the table is not open.
template <class R, class F>
TCardinalDynArray NumerosFiltres(const void* xi, int32_t k, F&& garder) {
  TCardinalDynArray numeros;
  if (!xi) return numeros;
  R r;
  const uint32_t nombre = XiNombre(xi);
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = XiLireRang(xi, k, rang, &r);
    if (numero != 0 && garder(static_cast<const R&>(r))) numeros.push_back(numero);
  }
  return numeros;
}

}  // namespace vt
