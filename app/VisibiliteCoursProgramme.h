#pragma once
// Whether the user sees a course: the course visibility rules read the
// course table, its families, its subject and its resources through their
// port, answered here from the tables. A course's visible mark lives in
// memory only, so a base just read has none set: every course's mark is
// worked out once the base is open and the user's visibility settings read.

namespace vt {

void InstallerVisibiliteCoursProgramme();
// Every course's visible mark worked out again for the user.
void RecalculerVisibiliteTousCours();

}  // namespace vt
