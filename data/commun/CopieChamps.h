#pragma once
// One list of the fields that a stored record and its in-memory record share
// under the same names, copied in either direction, so that a field added to
// both records is carried both ways:
//
//   namespace {
//   VT_CHAMPS_COMMUNS(CopierChampsCommuns, Ident, Nom, Quotite)
//   }
//   ...
//   CopierChampsCommuns(stocke, xi);   // reading
//   CopierChampsCommuns(xi, stocke);   // writing
//
// Each field is assigned by name, never through a reference or a member
// pointer: the records are packed.

// The rescans that let a macro apply itself to each name of a list (up to
// 86 names, beyond the longest list of fields a record shares):
// VT_DEPLIER_TABLE_(M(a, b, c)), where M ends with
// __VA_OPT__(M_ENCORE_ VT_PARENTHESES_TABLE_(__VA_ARGS__)) and M_ENCORE_()
// names M. A longer list leaves M_ENCORE_ unexpanded: it does not compile.
#define VT_PARENTHESES_TABLE_ ()
#define VT_DEPLIER_TABLE_(...) VT_DEPLIER_TABLE3_(VT_DEPLIER_TABLE3_(VT_DEPLIER_TABLE3_(VT_DEPLIER_TABLE3_(__VA_ARGS__))))
#define VT_DEPLIER_TABLE3_(...) VT_DEPLIER_TABLE2_(VT_DEPLIER_TABLE2_(VT_DEPLIER_TABLE2_(VT_DEPLIER_TABLE2_(__VA_ARGS__))))
#define VT_DEPLIER_TABLE2_(...) VT_DEPLIER_TABLE1_(VT_DEPLIER_TABLE1_(VT_DEPLIER_TABLE1_(VT_DEPLIER_TABLE1_(__VA_ARGS__))))
#define VT_DEPLIER_TABLE1_(...) __VA_ARGS__

// One copy `vers.champ = de.champ;` a field of the list, for the records
// named `de` and `vers` (the table conversions' lambdas name theirs alike).
#define VT_CONV_COPIER_(de, vers, champ, ...) \
  vers.champ = de.champ;                      \
  __VA_OPT__(VT_CONV_ENCORE_ VT_PARENTHESES_TABLE_(de, vers, __VA_ARGS__))
#define VT_CONV_ENCORE_() VT_CONV_COPIER_

#define VT_CHAMPS_COMMUNS(Nom, ...)                            \
  template <class De, class Vers>                              \
  void Nom(const De& de, Vers& vers) {                         \
    VT_DEPLIER_TABLE_(VT_CONV_COPIER_(de, vers, __VA_ARGS__))  \
  }
