#pragma once

namespace vt {

// Registers the family, sub-family and family-relation tables, the student
// and student-membership tables, the personalised subjects of resources with
// the product base, and the conversion of
// family relations that bases before 6.0.6 need after reading.
void EnregistrerTablesFamillesEtEleves();

}  // namespace vt
