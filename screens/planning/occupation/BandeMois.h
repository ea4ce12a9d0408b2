#pragma once
// The band of month names over a run of week columns, shared by the
// occupation rates and the subjects' hours: each month's name (long, or
// short when it does not fit) centred over its weeks, in bold, with a line
// at its right end.

#include <QRect>
#include <functional>

class QPainter;
class QPalette;

namespace vt {

// Columns 0 to nombre - 1 show the weeks `semaine(c)` in the cells
// `cellule(c)` (band coordinates, only left and width read); the band is
// `hauteur` pixels high. A week of 0 draws nothing.
void DessinerBandeMois(QPainter& p, const QPalette& palette, int hauteur, int nombre,
                       const std::function<int(int colonne)>& semaine,
                       const std::function<QRect(int colonne)>& cellule);
// The band drawn over `nombre` columns of `largeur` pixels each (the
// separator included), from band position 0.
void DessinerBandeMois(QPainter& p, const QPalette& palette, int hauteur, int nombre, int largeur,
                       const std::function<int(int colonne)>& semaine);
// How far the band moves when the first visible column changes from
// `ancienne` to `nouvelle`, columns being `largeur` pixels apart.
inline int DecalageBandeMois(int ancienne, int nouvelle, int largeur) { return (ancienne - nouvelle) * largeur; }

}  // namespace vt
