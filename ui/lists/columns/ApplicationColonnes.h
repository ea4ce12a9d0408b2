#pragma once
// A list screen and the column table: the table's widths, positions and
// states given to a skinned list, and the list's column order taken back.

#include <QRect>
#include <cstdint>

namespace vt {

class TQLSkinListe;

// What a display size gives a list: its width class in the column table
// (0 to 6), its font size and its row height.
struct TDimensionsListe {
  uint8_t ClasseLargeur = 0;
  int32_t TaillePolice = 9;
  int32_t HauteurLigne = 19;
};

// Walks the kind's definitions in position order: a column the list
// declares becomes available with the definition's width for that width
// class, its position and its three states; one the list does not declare
// is marked unavailable. Each definition is written back.
void AppliquerTableColonnes(TQLSkinListe& liste, uint8_t sorte, uint8_t classeLargeur);
// The list's full column order into the kind's definitions.
void ReporterRangsColonnes(uint8_t sorte, const TQLSkinListe& liste);
// The list set to the display size: its font size and row height, the
// kind's widths of that class for the columns it declares; the zone is then
// narrowed to the width the list needs (never widened).
void AjusterListeAuxDimensions(TQLSkinListe& liste, uint8_t sorte, const TDimensionsListe& dimensions, QRect& zone);

}  // namespace vt
