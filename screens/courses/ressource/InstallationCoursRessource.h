#pragma once

namespace vt {

// Registers the courses-of-a-resource frame for the displays of the teacher,
// diploma, student and group lists, and tells the course displays when it is open.
void InstallerCoursRessource();

}  // namespace vt
