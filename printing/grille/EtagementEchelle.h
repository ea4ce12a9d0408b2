#pragma once
// The hour scale drawn as a row (horaires across): start labels wider than
// their box are staggered over k label lines so that they do not cover the
// next box's label. These rules work on measures only, so that they are
// checked without fonts.

#include <cstdint>
#include <vector>

namespace vt {

// One segment of the scale as measured: the width of its box less the cell
// margins, and the widths of its labels (0 when the label is empty).
struct TMesureSegmentEchelle {
  int32_t Largeur = 0;
  int32_t LargeurDebut = 0;
  int32_t LargeurFin = 0;
  bool AvecDebut = false;
  bool AvecFin = false;
};

// The number of label lines k: a start label wider than its box with no end
// label pushes the next one a level down; two labels that do not fit side by
// side in a box too low for them asks for one more level. At most plafond.
// hauteur is the boxes' height less the margins, hLibelle a label's height.
int32_t NombreLignesLibellesEchelle(const std::vector<TMesureSegmentEchelle>& segments, int32_t hauteur,
                                    int32_t hLibelle, int32_t plafond);

// The height of the scale row: from the line height, grown by a tenth (at
// least 1) until k lines of hX plus the k - 1 inner indents fit within the
// margins, and no more once past a third of the zone's height.
int32_t HauteurLigneEchelle(int32_t hauteurLigne, int32_t k, int32_t hX, int32_t retrait, int32_t marges,
                            int32_t hauteurZone);

// Per segment, how far its start label moves from the scale's outer edge
// (down in a top scale, up in a bottom one); hauteur is the label box's
// height, hX the height of "X".
std::vector<int32_t> DecalagesLibellesEchelle(const std::vector<TMesureSegmentEchelle>& segments, int32_t k,
                                              int32_t hauteur, int32_t hX);

}  // namespace vt
