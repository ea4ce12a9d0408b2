#pragma once
// Drawing item labels in a cell: one label, or several separated by ", "
// for as long as they fit, each subject with its colour chip when the format
// asks for colours.

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "ui/lists/labels/FormatsAffichage.h"

class QPainter;

namespace vt {

// Where each label of a cell goes, Qt-free so that it can be checked: the
// text and its ", " before it (empty for the first), whether the caller's
// text flags still apply, and the colour chip. Rectangles are left, top,
// right, bottom with right and bottom exclusive.
struct TPlacementLibelle {
  TRect texte;
  TRect virgule;
  bool avecDrapeaux = true;
  std::optional<TRect> pastille;
};
struct TMesureLibelle {
  int32_t largeur = 0;
  bool avecCouleur = false;
};
// The labels that fit, in order; the walk stops at the first that does not.
// `style` 1 and 2 are the narrow and centred cell styles of the lists.
std::vector<TPlacementLibelle> PlacerLibelles(const TRect& cellule, const std::vector<TMesureLibelle>& libelles,
                                              int32_t largeurVirgule, bool italique, int32_t style);

// Fills the cell with the painter's brush colour (none without a brush),
// then draws the labels of the items laid out as category `disposition`;
// `drapeaux` are Qt's horizontal alignment flags. The painter's brush is left as it was.
void DessinerLibellesElements(QPainter& p, const QRect& cellule, TypeFormatAffichage format, int drapeaux,
                              int32_t style, bool extra, const std::vector<uint32_t>& elements, uint8_t disposition);
void DessinerLibelleElement(QPainter& p, const QRect& cellule, TypeFormatAffichage format, int drapeaux,
                            int32_t style, bool extra, uint32_t element, uint8_t disposition);

}  // namespace vt
