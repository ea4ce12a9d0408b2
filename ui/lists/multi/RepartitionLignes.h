#pragma once
// How a multi-list panel shares its height among its lists: the order in
// which the lists are served, and the rows each one is given. Short lists
// are shown whole; long lists share what is left. No Qt here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

// The serving order: for each position, the list exchanged with it is the
// last later one that has more rows than the list at that position (its
// count taken before the exchanges of that position). Row counts 1, 5, 3
// become 3, 5, 1; 10, 2, 8 become 10, 8, 2. Returns the indexes of the
// given lists in serving order.
std::vector<size_t> OrdreDeRepartition(const std::vector<int32_t>& lignes);

// Shares `aDonner` rows among lists of `lignes` rows taken in serving order:
// each pass gives every list that can still take rows its part of what is
// left; a list given more than it has keeps its own count and gives the
// excess back to the others at once. Sharing stops when nothing is left or
// no list can take any more. Returns the rows allotted to each list, in the
// serving order given.
std::vector<int32_t> RepartirLignes(int32_t aDonner, const std::vector<int32_t>& lignes);

// The height of n rows of a list (separators and the two borders).
int32_t HauteurLignesListe(int32_t n, int32_t hauteurLigne, int32_t largeurTrait);

}  // namespace vt
