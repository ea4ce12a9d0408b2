#pragma once
// Week-set arithmetic of the search, always within weeks 1 to 52.

#include "foundation/calendar/TypeDomaine.h"

namespace vt::recherche {

constexpr TypeDomaineHebdomadaire Inter(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return IntersectionDomaines(a, b);
}
constexpr TypeDomaineHebdomadaire Union(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return TypeDomaineHebdomadaire::DepuisEntier64((a.Semaines() | b.Semaines()) & DomainePlein.Semaines());
}
constexpr TypeDomaineHebdomadaire Moins(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() & ~b.Semaines() & DomainePlein.Semaines());
}
constexpr bool Inclus(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& dans) {
  return (a.Semaines() & ~dans.Semaines()) == 0;
}

}  // namespace vt::recherche
