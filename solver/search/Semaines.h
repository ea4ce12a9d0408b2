/*
 * Turns week sets into 64-bit masks, combines them with bitwise operations, and converts back
 * where a set is returned.
 */
#pragma once
// Week-set arithmetic of the search, always within weeks 1 to 52.

#include "foundation/calendar/TypeDomaine.h"
#include "domain/placement/Semaines64.h"

namespace vt::recherche {

constexpr TypeDomaineHebdomadaire Inter(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return Domaine64(Masque64(a) & Masque64(b));
}
constexpr TypeDomaineHebdomadaire Union(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return Domaine64(Masque64(a) | Masque64(b));
}
constexpr TypeDomaineHebdomadaire Moins(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  // Weeks only in b change nothing: {3, 4} minus {4, 5} gives {3}.
  return Domaine64(Masque64(a) & ~Masque64(b));
}
constexpr bool Inclus(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& dans) {
  // No week of a may remain outside dans, so an empty a is always included.
  return (Masque64(a) & ~Masque64(dans)) == 0;
}

}  // namespace vt::recherche
