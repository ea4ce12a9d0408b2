#pragma once
// The entries of the main window's course menu that open the extraction,
// the named extractions, the commands on the sheet's courses and the
// display choices of course blocks.

#include <cstdint>

class QAction;
class QMenu;
class QWidget;

namespace vt {

void AjouterMenusCours(QMenu* cours, QWidget* fenetre);
// A main-menu entry offered in the lists' right-click menus under that
// group, until the entry is destroyed with its menu.
void InscrireMenuContextuel(QAction* entree, int32_t groupe);
// The entries of the course menu that the grids' block menu repeats and
// whose state follows the course sheet take that state again.
void ActualiserEntreesDesBlocs();

}  // namespace vt
