#pragma once
// The exchanges of places offered from the grids: the program keeps one
// search of the solver, whose courses the course blocks frame in its sets'
// colours until the next selection or escape empties it.

#include <cstdint>
#include <vector>

namespace vt {

class TPermutationGrille;

TPermutationGrille& PermutationDesGrilles();
void ReinitialiserPermutationDesGrilles();
// 0 none, 1 an exchange without remark, 2 one with remarks.
uint8_t EnsemblePermutationDesGrilles(uint32_t cours);
// The courses that could trade places with the course (cours 0: that could
// come to the place) among the courses of the resources, placed or locked,
// over the user's processing weeks; the search is kept for the blocks.
std::vector<uint32_t> ChercherPermutationsGrilles(const std::vector<uint32_t>& ressources, uint32_t cours,
                                                  uint32_t place);

}  // namespace vt
