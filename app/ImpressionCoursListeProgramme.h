#pragma once
// The course list print's port, answered by the course list: its rows in
// display order, its selection, the values its cells show, the state chooser.

namespace vt {

void InstallerImpressionCoursListe();

}  // namespace vt
