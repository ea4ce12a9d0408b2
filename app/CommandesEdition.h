#pragma once
// The main menu's edit commands on the list shown: the in-place change of the
// selected row, the deletion of the selection as the Delete key does it, and
// the clearing of the identifiers that imports gave the selected items. The
// lists' right-click menus repeat them (groups 1 and 3).

#include <QAction>
#include <QMenu>
#include <functional>
#include <utility>
#include <vector>

namespace vt {

// Adds the three entries to the menu and to the right-click catalogue; each
// comes back with the rule of its state (the caller adds the base's and the
// session's).
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterCommandesEdition(QMenu& menu);
// Group 1 of the right-click menus in its order: the change first, then the
// copies of modules and cursus, the identifiers last. Called once the main
// menu holds them all.
void OrdonnerGroupeEdition();

// The commands themselves; each says why when it has nothing to act on.
void ModifierElementCourant();
void SupprimerSelectionListeCourante();
void EffacerIdentifiantsSelection();

}  // namespace vt
