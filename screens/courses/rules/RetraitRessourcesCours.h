#pragma once
// The resources taken out of the sheet's courses (rows dragged out of the
// course sheet, or deleted there): each course and resource the user may
// change goes to the course service; refused courses are reported, then the
// displays refresh on the courses.

#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

// The service call for one course and one resource; true when done. The
// course relations service unless the tests put another.
using TRetraitRessourceCours = std::function<bool(uint32_t cours, uint32_t ressource)>;
TRetraitRessourceCours& RetraitRessourceCours();

// Answers how many (course, resource) pairs were done.
uint32_t RetirerRessourcesCours(const std::vector<uint32_t>& ressources);

}  // namespace vt
