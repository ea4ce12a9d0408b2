#pragma once
// A list screen and the column table: the table's widths, positions and
// states given to a skinned list, and the list's column order taken back.

#include <cstdint>

namespace vt {

class TQLSkinListe;

// Walks the kind's definitions in position order: a column the list
// declares becomes available with the definition's width for that width
// class, its position and its three states; one the list does not declare
// is marked unavailable. Each definition is written back.
void AppliquerTableColonnes(TQLSkinListe& liste, uint8_t sorte, uint8_t classeLargeur);
// The list's full column order into the kind's definitions.
void ReporterRangsColonnes(uint8_t sorte, const TQLSkinListe& liste);

}  // namespace vt
