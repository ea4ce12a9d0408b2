#pragma once
// The bracket of a placement calculation as a scope: the count goes back down
// on every way out, a raised refusal included, so that a failed calculation
// never leaves compaction switched off for the rest of the session.

#include "domain/acces/AccesCours.h"

namespace vt {

class TGardeCalcul {
 public:
  TGardeCalcul() { EntrerCalcul(); }
  ~TGardeCalcul() { SortirCalcul(); }
  TGardeCalcul(const TGardeCalcul&) = delete;
  TGardeCalcul& operator=(const TGardeCalcul&) = delete;
};

}  // namespace vt
