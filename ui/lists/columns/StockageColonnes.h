#pragma once
// The user's column choices between runs: the column table as one block of
// the per-user parameters (a count, a record size, the records), its
// cancel snapshot for the column editor, and the copy of a list's column
// order back into the table. No Qt here.
//
// The block is read by its record size: 124 bytes now, 92, 96 and 108 in
// earlier versions. A header that overruns the stream is refused without
// reading past it (the caller then rebuilds the table).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/services/Version.h"

namespace vt {

inline constexpr uint32_t TailleDefinitionStockee = 124;

// Writes the block; false on a short write.
bool EcrireTableColonnes(TStream& flux);
// Reads a block written by a program of that version and merges it into the
// table; false when the block is refused.
bool LireTableColonnes(TStream& flux, const TypeVersion& version);

// The editor's snapshot: taken when it opens; put back (restaurer) or
// dropped when it closes.
void SauvegarderTableColonnes();
void RestaurerTableColonnes(bool restaurer);
bool SauvegardeColonnesExiste();

// Stores into the definitions of the kind the position each has in a
// list's full column order (rangDeLaColonne: from 1, -1 when the list has
// no such column).
void ReporterRangsColonnes(uint8_t sorte, const std::function<int32_t(const std::string& identifiant)>& rangDeLaColonne);

}  // namespace vt
