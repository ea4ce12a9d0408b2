#pragma once
// The outline of the course sheet window: a head as wide as the window, the
// lists' body set in by the margin with hollow rounded corners under the
// head, a rounded foot, and in the extended view a notch on the right
// beside the weeks column.

#include <QRegion>

namespace vt {

struct TypeGeometrieContour {
  int largeur = 0, hauteur = 0;
  // The width without the weeks column in the extended view (the width otherwise).
  int largeurUtile = 0;
  int marge = 14;
  int cadre = 0;
  int hauteurTete = 60;
  // The top of the notch beside the weeks column.
  int hautEncoche = 0;
  bool etendue = false;
};

QRegion ContourFicheCours(const TypeGeometrieContour& g);

}  // namespace vt
