#pragma once
// The SQL row of a table whose row opens with its IDENT, written as the
// values of its own columns only: the member RemplirLigneSQL (the stored
// record of the row read, nothing when there is none, the IDENT given) is
// defined by the macro, which then opens the unit's routine of values over
// the stored record.
//
//   VT_LIGNE_SQL(TNetLieu, TypeLieuStocke, l) {
//     ValeurTexte(ligne, "LIBELLE", l.Libelle);
//     ValeurCardinal(ligne, "IDENTPAYS", l.IdentPays);
//   }
//
// The values see only the row and the record: a row that needs the table
// itself (its kind, a member) keeps RemplirLigneIdent with a lambda.

#include "data/commun/CorpsTable.h"

// The routine of values is overloaded on the stored record: one unit may
// define the rows of several tables.
#define VT_LIGNE_SQL(Nom, Stocke, s)                                                                                 \
  static void ValeursLigneSQL(::vt::TDictionnaireStructureChamp& ligne, const Stocke& s);                            \
  void Nom::RemplirLigneSQL(::vt::TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {                         \
    ::vt::RemplirLigneIdent<Stocke>(*this, ligne, numeroLigne, [&](const Stocke& r) { ValeursLigneSQL(ligne, r); }); \
  }                                                                                                                  \
  static void ValeursLigneSQL(::vt::TDictionnaireStructureChamp& ligne, const Stocke& s)
