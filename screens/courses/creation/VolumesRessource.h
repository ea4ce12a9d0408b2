#pragma once
// The hours a class, TD or option already has in the subject of the course
// being built, as the resource choice list shows them beside each row, so
// that the planner sees before choosing who already has enough of it.

#include <cstdint>
#include <string>

namespace vt {

// The seconds of the resource's courses whose subject has the text given.
// Annual: every week of each course; otherwise only the weeks of `periode`
// (nothing for an empty period). A course not placed counts all its weeks
// whatever the period; a father course counts through its sons only.
uint64_t SecondesCoursDeLaMatiere(uint32_t ressource, const std::string& matiere, bool annuel, uint64_t periode);

// The subject text of a course ("" when it has none).
std::string TexteMatiereDuCours(uint32_t cours);

}  // namespace vt
