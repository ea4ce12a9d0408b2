#pragma once
// The passes of the base verification over this base's tables: family
// relations, availabilities, courses with their families, weeks and
// relations, composition links, resources and links between parts. Each
// pass signals the kinds it finds to the run (base/verification) and, in
// repair mode, corrects the records.
//
// Field repairs (a course's place, weeks or duration, a relation's weeks, a
// resource's name, an availability's range) rewrite the record as internal
// processing, as the processing after reading does. Whole courses are
// deleted or compacted again through the course service, which carries
// their relations and families with them, and family relations of a kind
// their family refuses are deleted through the family service; refusals are
// ignored and the kind stays recorded.

#include <cstdint>

namespace vt {

// Fills the verification's passes, its course check and the processing
// after reading's verification step.
void InstallerVerificationDonnees();

}  // namespace vt
