#pragma once

namespace vt {

// Registers the family, sub-family and family-relation tables, the student
// and student-membership tables, the personalised subjects of resources with
// the product base, the conversion of family relations that bases before
// 6.0.6 need after reading, and the families that the configuration's switch
// of the apprenticeship-centre mode prepares.
void EnregistrerTablesFamillesEtEleves();

}  // namespace vt
