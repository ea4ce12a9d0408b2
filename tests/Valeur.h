#pragma once

namespace vt {

// A copy of a value, for checks on fields of packed records: the checks take
// their arguments by reference, and a reference to a packed field may be
// misaligned.
template <class T>
T Valeur(T v) {
  return v;
}

}  // namespace vt
