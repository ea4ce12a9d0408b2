#pragma once
// The drawing of a typology cell: its display name after a marker of the
// typology's colour, framed in the colour that reads on it.

#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

namespace vt {

// Fills the cell with the painter's brush, then writes the name in the
// brush colour found on entry (Qt format flags, dropped when the name does
// not fit) after the colour marker of the kind (0 or 1: text on the left,
// 2: centred text). An empty name draws nothing more. The brush is
// restored.
void DessinerCelluleTypologie(QPainter& p, const QRect& cellule, const QString& nom, uint32_t couleur,
                              int format, uint8_t genre);

// The typology line of a course block: the typology's name after its colour
// marker, centred, over the block's own background. False when the block
// has no typology (or it cannot be read): the line is then written plainly.
bool DessinerTypologieBloc(QPainter& p, const QRect& ligne, uint32_t typologie);

}  // namespace vt
