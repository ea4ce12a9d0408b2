#include "ui/toolkit/forms/ChoixCouleur.h"

#include <QApplication>
#include <QColorDialog>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

bool ChoisirCouleur(uint32_t& couleur) {
  // The toolkit's own dialog, not the desktop's: it takes the program's
  // style and palette like every other window of the screens.
  QColorDialog dialogue(VersQColor(couleur), QApplication::activeWindow());
  dialogue.setObjectName("DialogueCouleur");
  dialogue.setOption(QColorDialog::DontUseNativeDialog, true);
  if (dialogue.exec() != QDialog::Accepted) return false;
  const QColor choisie = dialogue.selectedColor();
  if (!choisie.isValid()) return false;
  couleur = DeQColor(choisie);
  return true;
}

}  // namespace vt
