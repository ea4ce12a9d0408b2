#pragma once
// What the room and group screens, the replacement of a resource by dragging
// a course block and the course sheet's legend give the program at start
// (called from the program's registration): the frames of the rooms and
// groups tabs, the grids' replacement object and the legend's port.

namespace vt {

void InstallerEcransSallesEtGroupes();

}  // namespace vt
