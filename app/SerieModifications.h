#pragma once
// The application's series of changes. Courses changed outside the screens
// (a command replayed on an open base) are only listed while the series
// runs; its close refreshes each of them once: its blocks in the grids, its
// family's extraction and period marks, its sort keys and its visible mark,
// then the course displays of the sheet's courses, and the sheet itself when
// the last course listed is one of its own.

namespace vt {

// Opens a series: the list of changed courses starts empty.
void DebuterSerieModifications();
// Closes it: every listed course refreshed, the list emptied.
void TerminerSerieModifications();

// Fills what the close of a series asks of the screens (the occupation
// port's course and display refreshes); only members still empty.
void InstallerSerieModifications();

}  // namespace vt
