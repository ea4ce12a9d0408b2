#pragma once
// Small helpers shared by the resource units: the push and pop of a table's
// cursor as a scope, the walk of an index from a key, the tables of a base by
// name and the structure of a referenced table for the SQL foreign keys.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "database/formats/StructuresSQL.h"
#include "database/transactions/NetBase.h"
#include "database/transactions/NetXi.h"
#include "database/xi/Xi.h"

namespace vt {

// Pushes the cursor of a store and pops it when the scope ends.
class TPositionSauvee {
 public:
  explicit TPositionSauvee(void* xi) : xi_(xi) {
    if (xi_) XiEmpiler(xi_);
  }
  ~TPositionSauvee() {
    if (xi_) XiDepiler(xi_);
  }
  TPositionSauvee(const TPositionSauvee&) = delete;
  TPositionSauvee& operator=(const TPositionSauvee&) = delete;

 private:
  void* xi_;
};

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
TNetXi* TableDeLaBase(TNetBase* base, std::string_view nom);

// The structure of a referenced table as foreign keys see it: its SQL name
// and its IDENT column, kept for the program's life.
TStructureTable* StructureSQLReferencee(const std::string& nomDonnee);

}  // namespace vt
