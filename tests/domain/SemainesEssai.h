#pragma once
// A week domain by the numbers of its weeks, as the domain's and the planning
// screens' tests write their week sets.

#include <initializer_list>

#include "foundation/calendar/TypeDomaine.h"

namespace vt::essai {

inline TypeDomaineHebdomadaire Semaines(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

}  // namespace vt::essai
