#pragma once
// Small helpers shared by the resource units: the walk of an index from a
// key, and the tables of a base by name.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"

namespace vt {

using TPositionSauvee = TPositionXi;

// Walks an index from a key (all records from the first, without key),
// handing each record to the visitor in a buffer of type T with its number,
// while the visitor answers true. The walk reads into its own buffer, so the
// visitor may move the table's cursor.
template <class T, class F>
void ParcourirIndex(void* xi, int32_t index, const T* cle, F&& visiteur) {
  if (!xi) return;
  TypeCurseurXi curseur;
  if (cle)
    XiCurseurChercher(curseur, xi, index, cle);
  else
    XiCurseurPremier(curseur, xi, index);
  T r{};
  while (XiCurseurSuivantLire(curseur, &r))
    if (!visiteur(r, curseur.article)) break;
}

// The table of a base under its data-object name; nil when none.
inline TNetXi* TableDeLaBase(TNetBase* base, std::string_view nom) {
  return base ? base->TableParNom(std::string(nom)) : nullptr;
}

}  // namespace vt
