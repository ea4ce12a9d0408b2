#pragma once
// The rows a folding list of the curriculum screens shows: the indices of its
// lines whose header is open (their flag `visible`, by default their member
// `Visible`), in display order. The list's rows below its fixed ones map to
// them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

template <class Ligne>
std::vector<size_t> LignesMontrees(const std::vector<Ligne>& lignes, bool Ligne::*visible = &Ligne::Visible) {
  std::vector<size_t> montrees;
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].*visible) montrees.push_back(i);
  return montrees;
}

// The line shown at a row of the list (0 the first under its fixed rows),
// null outside the shown ones.
template <class Ligne>
const Ligne* LigneMontree(const std::vector<Ligne>& lignes, const std::vector<size_t>& montrees, int32_t rang) {
  return rang >= 0 && size_t(rang) < montrees.size() ? &lignes[montrees[size_t(rang)]] : nullptr;
}

}  // namespace vt
