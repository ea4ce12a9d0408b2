#pragma once
// The course dialog of the unplaced and exchangeable courses: the generic
// selection window with six columns (duration, colour, teachers, subject,
// diplomas, rooms), one row per course.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// The course of the first selected row when validated.
std::optional<uint32_t> ChoisirCoursDansSelection(const std::vector<uint32_t>& cours, const std::string& titre);

}  // namespace vt
