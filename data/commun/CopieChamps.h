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

#define VT_CC_PARENTHESES_ ()
#define VT_CC_DEPLIER_(...) VT_CC_DEPLIER3_(VT_CC_DEPLIER3_(VT_CC_DEPLIER3_(VT_CC_DEPLIER3_(__VA_ARGS__))))
#define VT_CC_DEPLIER3_(...) VT_CC_DEPLIER2_(VT_CC_DEPLIER2_(VT_CC_DEPLIER2_(VT_CC_DEPLIER2_(__VA_ARGS__))))
#define VT_CC_DEPLIER2_(...) VT_CC_DEPLIER1_(VT_CC_DEPLIER1_(VT_CC_DEPLIER1_(VT_CC_DEPLIER1_(__VA_ARGS__))))
#define VT_CC_DEPLIER1_(...) __VA_ARGS__
#define VT_CC_COPIER_(champ, ...) \
  vers.champ = de.champ;          \
  __VA_OPT__(VT_CC_ENCORE_ VT_CC_PARENTHESES_(__VA_ARGS__))
#define VT_CC_ENCORE_() VT_CC_COPIER_

#define VT_CHAMPS_COMMUNS(Nom, ...)                  \
  template <class De, class Vers>                    \
  void Nom(const De& de, Vers& vers) {               \
    VT_CC_DEPLIER_(VT_CC_COPIER_(__VA_ARGS__))       \
  }
