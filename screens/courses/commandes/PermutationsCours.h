#pragma once
// The courses that could trade places with a course, as the grid's block
// menu lists them: the placement engine's exchange search over the
// course's resources, on the default processing weeks.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

// At most `limite` courses, those exchangeable without remark first, each
// group in course order. Empty for a course that does not exist or is not
// placed.
std::vector<uint32_t> CoursEchangeables(uint32_t cours, uint32_t place, size_t limite = 25);

}  // namespace vt
