#pragma once
// Whether the current record of a table is in use, in the two ways most
// tables ask it: it is the table's default record (which no one deletes),
// or a record of another table refers to it. Each unit's test adds what is
// its own (its predefined records, its links) around them.
//
//   TNetXi* TableCivilites() { return TableDeBase(BaseCourante(), "CIVILITE"); }
//   bool CiviliteCouranteUtilisee() {
//     return ArticleCourantParDefaut(TableCivilites(), XiCivilite) ||
//            ArticleCourantReference(XiCivilite, "CIVILITE", {"RESSOURCE", "ELEVE"});
//   }

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/commun/PortsTables.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"

namespace vt {

// The current record of `xi` is the default record of `table`; false while
// the table is not in the open base.
inline bool ArticleCourantParDefaut(TNetXi* table, void* xi) { return xi && table && table->EstArticleParDefaut(xi); }

// A record of one of the `referencants` (asked in that order) refers to the
// current record of `xi`, a record of the table named `nom`; false while the
// table is not in the open base.
inline bool ArticleCourantReference(void* xi, std::string_view nom,
                                    std::initializer_list<std::string_view> referencants) {
  if (!xi) return false;
  const uint32_t numero = XiArticleCourant(xi);
  for (std::string_view referencant : referencants)
    if (ArticleReferenceAilleurs(nom, numero, referencant)) return true;
  return false;
}

// The record number that `chercher` finds with the handle's cursor (a
// table's default record, say), the cursor put back after; 0 while the
// table is not in the open base or when it finds nothing.
//
//   uint32_t NumeroStatutParDefaut() { return NumeroTrouve(XiStatutProfesseur, ChercherStatutParDefaut); }
inline uint32_t NumeroTrouve(void* xi, bool (*chercher)()) {
  if (!xi) return 0;
  TPositionXi position(xi);
  return chercher() ? XiArticleCourant(xi) : 0;
}

}  // namespace vt
