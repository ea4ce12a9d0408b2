#pragma once
// Entries in the order of their names, case ignored, as the pickers and the
// room search list resources. The sort is stable: equal names keep the order
// they were given in.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Collation.h"

namespace vt {

template <class T>
void TrierParNom(std::vector<std::pair<std::string, T>>& noms) {
  std::stable_sort(noms.begin(), noms.end(),
                   [](const auto& a, const auto& b) { return ComparerTexteSansCasse(a.first, b.first) < 0; });
}

// The resources that can be read, each with its name, in name order.
std::vector<std::pair<std::string, uint32_t>> RessourcesParNom(const std::vector<uint32_t>& ressources);

}  // namespace vt
