#pragma once
// The product's work sessions: a change always marks the product's session
// modified; the single-user product's session only while its base is not
// shared (a shared base journals its changes instead of waiting for a save).

#include "database/bases/SessionDeTravail.h"

namespace vt {

class TSupSessionDeTravail : public TNetSessionDeTravail {
  VT_CLASSE(TSupSessionDeTravail, TNetSessionDeTravail)
 public:
  // Out of line: the destructor is the class's first virtual not written
  // here, so its virtual table is compiled in its unit only.
  explicit TSupSessionDeTravail(IInterface* controleur);
  ~TSupSessionDeTravail() override;
  bool PeutEtreModifiee() override { return true; }
};

class TSupSessionDeTravailMonoposte : public TSupSessionDeTravail {
  VT_CLASSE(TSupSessionDeTravailMonoposte, TSupSessionDeTravail)
 public:
  explicit TSupSessionDeTravailMonoposte(IInterface* controleur);
  ~TSupSessionDeTravailMonoposte() override;
  bool PeutEtreModifiee() override;
};

}  // namespace vt
