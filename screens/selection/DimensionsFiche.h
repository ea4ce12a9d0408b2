#pragma once
// The room a display's sheet asks for beside its list: its own width in each
// of the main window's three sizes, the whole height available.
//
//   QSize TFicheAffichageDebutCours::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
//     return DimensionsSelonTaille(taille, disponible, 400, 700, 1050);
//   }

#include <QRect>
#include <QSize>
#include <cstdint>

#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

inline QSize DimensionsSelonTaille(TClasseTaille taille, const QRect& disponible, int32_t petite, int32_t moyenne,
                                   int32_t grande) {
  const int32_t largeur = taille == TClasseTaille::Petite ? petite : taille == TClasseTaille::Moyenne ? moyenne : grande;
  return {largeur, disponible.height()};
}

}  // namespace vt
