#pragma once
// The run-time description of an enumeration type, or of a set of one: its
// name and the names of its values, for the code that shows or stores such
// values by name (developer options, TLV property files).

#include <cstdint>
#include <span>
#include <string>

#include "foundation/object/Classe.h"

namespace vt {

struct TInfoType {
  TypeGenreType genre = tkUnknown;             // tkEnumeration, tkSet or another kind
  const char* nom = "";
  std::span<const char* const> noms;           // an enumeration's value names, in order
  const TInfoType* typeElement = nullptr;      // a set's element type

  // The bytes a set of this type takes (bit n in byte n / 8).
  size_t TailleEnsemble() const noexcept { return typeElement ? (typeElement->noms.size() + 7) / 8 : 0; }
};

}  // namespace vt
