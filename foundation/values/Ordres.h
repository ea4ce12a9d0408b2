#pragma once
// The element orders of the typed containers: for each element type, one
// comparison answering -1, 0 or 1. Numbers take their per-type methods;
// strings compare their bytes (ordinal, case-sensitive: callers that want
// names without case normalise them first); objects, classes and interfaces
// compare by address, so equality is identity; GUIDs and week domains have
// their own orders. A container of a type with no order offers no search.

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Guid.h"
#include "foundation/object/Interface.h"
#include "foundation/values/Methodes.h"

namespace vt {

// OrdreNaturel<T>::Comparer(a, b) for every type that has an order.
template <class T>
struct OrdreNaturel;

template <class M>
struct OrdreParMethodes {
  template <class T>
  static int8_t Comparer(const T& a, const T& b) {
    return M::Comparer(a, b);
  }
};

template <>
struct OrdreNaturel<uint32_t> : OrdreParMethodes<TMethodesCardinal> {};
template <>
struct OrdreNaturel<int32_t> : OrdreParMethodes<TMethodesInteger> {};
template <>
struct OrdreNaturel<int64_t> : OrdreParMethodes<TMethodesInt64> {};
template <>
struct OrdreNaturel<bool> : OrdreParMethodes<TMethodesBooleen> {};

template <>
struct OrdreNaturel<std::string> {
  static int8_t Comparer(const std::string& a, const std::string& b) noexcept {
    int c = a.compare(b);  // char_traits<char> compares bytes as unsigned
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};

template <class P>
  requires std::is_pointer_v<P>
struct OrdreNaturel<P> {
  static int8_t Comparer(P a, P b) noexcept {
    return ComparerValeurs(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
  }
};

template <class I>
struct OrdreNaturel<IPtr<I>> {
  static int8_t Comparer(const IPtr<I>& a, const IPtr<I>& b) noexcept {
    return ComparerValeurs(reinterpret_cast<uintptr_t>(a.get()), reinterpret_cast<uintptr_t>(b.get()));
  }
};

template <>
struct OrdreNaturel<TGUID> {
  static int8_t Comparer(const TGUID& a, const TGUID& b) { return ComparerGuid(a, b); }
};

template <>
struct OrdreNaturel<TypeDomaineHebdomadaire> {
  static int8_t Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept {
    return ComparerDomainesParSemaines(a, b);
  }
};

// For element types that are only copied, never compared.
struct SansOrdre {};

template <class T, class Ordre>
concept OrdreDe = requires(const T& a) {
  { Ordre::Comparer(a, a) } -> std::convertible_to<int8_t>;
};

}  // namespace vt
