#pragma once
// Week sets as 64-bit masks (bit n = week n, weeks 1 to 52) and back,
// written out by hand. The placement's evaluations convert at every cousin,
// every place and every constraint asked at a place (the resources' place
// counts of this layer too), and the compiler keeps the loops of the general
// conversions as loops. The bytes are read as a little-endian
// number, the byte order of the machines the program is built for.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

static_assert(std::endian::native == std::endian::little);

constexpr uint64_t Masque64(const TypeDomaineHebdomadaire& d) noexcept {
  const uint8_t* o = d.octets;
  if (!std::is_constant_evaluated()) {
    // Two overlapping 4-byte loads (bytes 0-3 and 3-6): byte 3 comes twice,
    // alike; the byte-by-byte form below cost twice the instructions.
    uint32_t bas, haut;
    std::memcpy(&bas, o, 4);
    std::memcpy(&haut, o + 3, 4);
    return (uint64_t(bas) | uint64_t(haut) << 24) & TypeDomaineHebdomadaire::MasqueSemaines;
  }
  return (uint64_t(o[0]) | uint64_t(o[1]) << 8 | uint64_t(o[2]) << 16 | uint64_t(o[3]) << 24 | uint64_t(o[4]) << 32 |
          uint64_t(o[5]) << 40 | uint64_t(o[6]) << 48) &
         TypeDomaineHebdomadaire::MasqueSemaines;
}

constexpr TypeDomaineHebdomadaire Domaine64(uint64_t v) noexcept {
  v &= TypeDomaineHebdomadaire::MasqueSemaines;
  if (!std::is_constant_evaluated()) {
    TypeDomaineHebdomadaire d;
    const uint32_t bas = uint32_t(v), haut = uint32_t(v >> 24);
    std::memcpy(d.octets, &bas, 4);
    std::memcpy(d.octets + 3, &haut, 4);
    return d;
  }
  return {{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24), uint8_t(v >> 32), uint8_t(v >> 40),
           uint8_t(v >> 48)}};
}

static_assert(Masque64(Domaine64(0x0123456789ABCDEFull)) == (0x0123456789ABCDEFull & TypeDomaineHebdomadaire::MasqueSemaines));
static_assert(Masque64(DomainePlein) == DomainePlein.Semaines());

}  // namespace vt
