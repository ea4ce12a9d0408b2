#pragma once
// The main menu's visibility commands on the current list: make its
// selection visible or invisible, or make every item of its kind visible.

#include <functional>
#include <memory>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/CommandesVisibilite.h"

class QMenu;
class QAction;

namespace vt {

VT_TEXTE(EcrMenusVisibilite, "&Visibilité")

struct TActionsVisibilite {
  QAction* selectionVisible = nullptr;
  QAction* selectionInvisible = nullptr;
  QAction* toutVisible = nullptr;
};

// Adds the three commands to the menu. Each time the menu opens they are
// enabled from what the current list holds (and only while `utilisable`
// answers true, a base being open); each changes the flags and then gives
// the lists their flags again, keeping the current list's selection.
TActionsVisibilite AjouterCommandesVisibilite(QMenu& menu, std::shared_ptr<TCommandesVisibilite> commandes,
                                              std::function<bool()> utilisable);

// The commands over the data layer and the main window's current list; one
// for the program, so the stored selections outlive each command.
std::shared_ptr<TCommandesVisibilite> CommandesVisibiliteProgramme();

}  // namespace vt
