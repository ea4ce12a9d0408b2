#pragma once
// Week sets as 64-bit masks (bit n = week n, weeks 1 to 52) and back,
// written out byte by byte. The solver converts at every cousin of every
// evaluation and at every place, and the compiler keeps the loops of the
// general conversions as loops.

#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

constexpr uint64_t Masque64(const TypeDomaineHebdomadaire& d) noexcept {
  const uint8_t* o = d.octets;
  return (uint64_t(o[0]) | uint64_t(o[1]) << 8 | uint64_t(o[2]) << 16 | uint64_t(o[3]) << 24 | uint64_t(o[4]) << 32 |
          uint64_t(o[5]) << 40 | uint64_t(o[6]) << 48) &
         TypeDomaineHebdomadaire::MasqueSemaines;
}

constexpr TypeDomaineHebdomadaire Domaine64(uint64_t v) noexcept {
  v &= TypeDomaineHebdomadaire::MasqueSemaines;
  return {{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24), uint8_t(v >> 32), uint8_t(v >> 40),
           uint8_t(v >> 48)}};
}

static_assert(Masque64(Domaine64(0x0123456789ABCDEFull)) == (0x0123456789ABCDEFull & TypeDomaineHebdomadaire::MasqueSemaines));
static_assert(Masque64(DomainePlein) == DomainePlein.Semaines());

}  // namespace vt
