#include "ui/toolkit/forms/ChoixCouleur.h"

#include <QApplication>
#include <QColorDialog>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

bool ChoisirCouleur(uint32_t& couleur) {
  const QColor choisie = QColorDialog::getColor(VersQColor(couleur), QApplication::activeWindow());
  if (!choisie.isValid()) return false;
  couleur = DeQColor(choisie);
  return true;
}

}  // namespace vt
