#pragma once
// The label of a week cell as the week editors paint it.

#include <QFont>
#include <QString>
#include <cstdint>

namespace vt {

// A week label as a text cell `largeur` pixels wide shows it, and the font
// it is drawn in: whole in `police` when it fits with its margin of 4 pixels;
// reduced to its last character when the editor numbers on one digit;
// otherwise whole in a smaller font (down to a floor still read) that keeps
// the same margin, so that week 52 does not read 2 and does not cross the
// cell's lines; its last character only in a cell too narrow even for that.
struct TLibelleCellule {
  QString Texte;
  QFont Police;
};
TLibelleCellule LibelleDansCellule(const QString& texte, const QFont& police, int32_t largeur, bool sur1Chiffre);

}  // namespace vt
