#pragma once
// The holder of the tables of transient copies, one per article class: code
// that reads or edits an article usually works on such a copy, whose values
// live in the table of transients of its class and which remembers the row
// it was copied from.
//
// The tables of transients are made by their own unit; until a class has
// one, its transient copies are not made (nil).

#include "database/model/Table.h"

namespace vt {

class TGestionnaireTablesTransitoires : public TClasseFinalisable {
  VT_CLASSE(TGestionnaireTablesTransitoires, TClasseFinalisable)
 public:
  // The table of transients of the class; nil when the class has none.
  static TCustomTable* TableDeTransitoires(TClass classeArticle);
  static void Oublier(TClass classeArticle);
  static void Finaliser() {}
};

}  // namespace vt
