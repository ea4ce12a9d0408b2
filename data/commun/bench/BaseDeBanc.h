#pragma once
// An empty base in a folder of its own, the application's base while it
// lives: what every benchmark over the tables starts from. A benchmark's
// fixture derives from it and fills the tables through `base`.

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/bench/BaseVideDeBanc.h"
#include "base/product/SupNetBase.h"

namespace vt::banc {

class TBaseBanc : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseBanc, TSupNetBaseMonoposte)
 public:
  TBaseBanc()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
};

struct TBaseVideDeBanc : TBaseVideDe<TBaseBanc> {
  using TBaseVideDe::TBaseVideDe;
};

}  // namespace vt::banc
