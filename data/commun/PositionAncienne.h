#pragma once
// The refusal of a record of an older layout whose position (how those
// layouts named a record of another table) names no record: the table that
// reads it and the position, in the kernel's message.
//
//   if (d.Article == 0) return ErreurPositionInconnue(*this, s.Position);

#include "database/formats/NetXiVT.h"
#include "database/stores/NetDonnee.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Format.h"

namespace vt {

// The position keeps its own type: the message writes it as the layout holds it.
template <class Position>
IPtr<IResultat> ErreurPositionInconnue(const TCustomNetDonnee& table, Position position) {
  return NouvelleErreur(Format(NetXiVT_RS_PositionInconnue_SD.Texte(), {table.Nom(), position}));
}

}  // namespace vt
