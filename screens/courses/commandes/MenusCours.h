#pragma once
// The entries of the main window's course menu that open the extraction,
// the named extractions, the commands on the sheet's courses and the
// display choices of course blocks.

class QMenu;
class QWidget;

namespace vt {

void AjouterMenusCours(QMenu* cours, QWidget* fenetre);

}  // namespace vt
