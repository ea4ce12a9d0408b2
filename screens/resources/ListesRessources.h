#pragma once
// What the resource list frames share: the text shown beside rows being
// dragged, and the deletion of the current list's retained selection (rows
// dragged out of the list).

#include <cstdint>
#include <string>

namespace vt {

// The first selected row's resource as the list names it (a group without
// the brackets of a diploma's mark); empty without a selection.
std::string TexteInfoFantomeListeRessources(uint8_t genreListe);

// The retained selection of the current list deleted, after its checks.
bool SupprimerSelectionRetenue();

}  // namespace vt
