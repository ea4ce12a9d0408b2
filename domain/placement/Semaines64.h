#pragma once
// Week sets as 64-bit masks (bit n = week n, weeks 1 to 52) and back, masked
// on both ways. The placement's evaluations convert at every cousin, every
// place and every constraint asked at a place (the resources' place counts of
// this layer too).

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The masked forms of the general conversions, which move words at run time.
constexpr uint64_t Masque64(const TypeDomaineHebdomadaire& d) noexcept { return d.Semaines(); }

constexpr TypeDomaineHebdomadaire Domaine64(uint64_t v) noexcept {
  return TypeDomaineHebdomadaire::DepuisEntier64(v & TypeDomaineHebdomadaire::MasqueSemaines);
}

static_assert(Masque64(Domaine64(0x0123456789ABCDEFull)) == (0x0123456789ABCDEFull & TypeDomaineHebdomadaire::MasqueSemaines));
static_assert(Masque64(DomainePlein) == DomainePlein.Semaines());

}  // namespace vt
