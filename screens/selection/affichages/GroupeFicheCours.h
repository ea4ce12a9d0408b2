#pragma once
// The main menu's two commands on the student group of the course sheet: a
// new group named by the planner, made of the sheet's classes, TD groups and
// options and put on its course; and the sheet's group renamed. Both ask the
// name in TFicheSaisieGroupe with the sheet hidden, and show it again.

#include <QAction>
#include <functional>
#include <utility>
#include <vector>

class QMenu;

namespace vt {

// A group of the name typed, the sheet's parts as its components, added to
// the sheet's course over the weeks to process. A name the group service
// refuses is told; nothing is done then.
void NommerRegroupementFicheCours();
// The sheet's first group renamed; without a group on the sheet nothing is
// asked. A refused name is told.
void ModifierNomGroupeFicheCours();

// Both commands added to the menu, each with when it is offered (the sheet
// holds courses, and a group for the renaming), for the menu's owner to follow.
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusGroupeFicheCours(QMenu& menu);

}  // namespace vt
