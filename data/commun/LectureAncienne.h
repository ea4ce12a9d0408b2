#pragma once
// What the readers of older layouts share. A record of an older layout has
// no IDENT of its own: it is given a new one as it is read.
//
//   auto& p = ArticleNeuf<TypePaysXi>(xi, NouvelIdent());
//
// The refusal of a record whose position (how those layouts named a record
// of another table) names no record: the table that reads it and the
// position, in the kernel's message.
//
//   if (d.Article == 0) return ErreurPositionInconnue(*this, s.Position);
//
// A record of several positions, each resolved first (so that the
// conversion's errors tell each one unknown), is refused for the first that
// names no record:
//
//   return ErreurPremierePositionInconnue(*this, {{a.Ressource, o.PositionRessource}, {a.Eleve, o.PositionEleve}});

#include <cstdint>
#include <initializer_list>

#include "database/formats/NetXiVT.h"
#include "database/stores/NetDonnee.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Format.h"

namespace vt {

template <class Xi>
Xi& ArticleNeuf(void* xi, uint32_t ident) {
  auto& x = *static_cast<Xi*>(xi);
  if constexpr (requires { x.Ident; })
    x.Ident = ident;
  else
    x.ident = ident;
  return x;
}

// The position keeps its own type: the message writes it as the layout holds it.
template <class Position>
IPtr<IResultat> ErreurPositionInconnue(const TCustomNetDonnee& table, Position position) {
  return NouvelleErreur(Format(NetXiVT_RS_PositionInconnue_SD.Texte(), {table.Nom(), position}));
}

// A position of an older layout and the record number it resolved to (0: none).
struct TypePositionResolue {
  uint32_t numero;
  uint32_t position;
};

// None when each position names a record; else the refusal of the first that names none.
inline IPtr<IResultat> ErreurPremierePositionInconnue(const TCustomNetDonnee& table,
                                                       std::initializer_list<TypePositionResolue> positions) {
  for (const TypePositionResolue& p : positions)
    if (p.numero == 0) return ErreurPositionInconnue(table, p.position);
  return nullptr;
}

}  // namespace vt
