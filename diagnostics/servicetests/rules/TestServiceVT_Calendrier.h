#pragma once
// The calendar and civility contracts: creation with its refused duplicate,
// a whole record and a unique name changed, and deletion, after which the
// records that used them fall back to the default one.

#include "diagnostics/servicetests/rules/TestServiceVT.h"

namespace vt {

class TTestServiceCalendrier : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifier();
  void TesterModifierLibelle();
  void TesterSupprimer();
  VT_TESTS(TTestServiceCalendrier, TesterCreer, TesterModifier, TesterModifierLibelle, TesterSupprimer)
};

class TTestServiceCivilite : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifierNom();
  void TesterSupprimer();
  VT_TESTS(TTestServiceCivilite, TesterCreer, TesterModifierNom, TesterSupprimer)
};

}  // namespace vt
