#pragma once
// A week domain written as its weeks, as the planning tests write them: four
// sources of the folder made it alike, and in one program they meet.

#include <initializer_list>

#include "foundation/calendar/TypeDomaine.h"

namespace vt::essai {

inline TypeDomaineHebdomadaire DomaineSemaines(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int n : semaines) d.Inclure(n);
  return d;
}

}  // namespace vt::essai
