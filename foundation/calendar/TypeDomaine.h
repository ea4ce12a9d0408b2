#pragma once
// TypeDomaineHebdomadaire: the teaching weeks of the school year during which
// something holds, weeks 1 to 52. Stored as 7 bytes, week n being bit n mod 8
// of byte n / 8; bit 0 and bits 53 to 55 are never meaningful. Equality,
// intersection, emptiness and ordering work on the value as one 64-bit number
// masked with the 52 week bits, so stray bits outside weeks 1 to 52 never count.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vt {

using TypeIntervalleDomaineHebdomadaire = uint8_t;  // 1 .. 52
inline constexpr int PremiereSemaineAnnee = 1;
inline constexpr int DerniereSemaineAnnee = 52;

// The words are read in the byte order of the machines the program is built for.
static_assert(std::endian::native == std::endian::little);

#pragma pack(push, 1)
struct TypeDomaineHebdomadaire {
  uint8_t octets[7] = {};

  // Weeks 1 to 52: low 32 bits FFFFFFFE, high 32 bits 001FFFFF.
  static constexpr uint64_t MasqueSemaines = 0x001FFFFFFFFFFFFEull;

  // The 7 bytes as the low bytes of a 64-bit number (bit n = week n). Every
  // set operation of the program goes through these two: at run time they
  // move the bytes as two overlapping 4-byte words (bytes 0-3 and 3-6, byte 3
  // alike in both), as the compiler keeps a byte loop a loop; the byte form
  // stays for constant evaluation.
  constexpr uint64_t EnEntier64() const noexcept {
    if (!std::is_constant_evaluated()) {
      uint32_t bas, haut;
      std::memcpy(&bas, octets, 4);
      std::memcpy(&haut, octets + 3, 4);
      return uint64_t(bas) | uint64_t(haut) << 24;
    }
    uint64_t v = 0;
    for (int i = 6; i >= 0; --i) v = (v << 8) | octets[i];
    return v;
  }
  static constexpr TypeDomaineHebdomadaire DepuisEntier64(uint64_t v) noexcept {
    TypeDomaineHebdomadaire d;
    if (!std::is_constant_evaluated()) {
      const uint32_t bas = uint32_t(v), haut = uint32_t(v >> 24);
      std::memcpy(d.octets, &bas, 4);
      std::memcpy(d.octets + 3, &haut, 4);
      return d;
    }
    for (int i = 0; i < 7; ++i) d.octets[i] = uint8_t(v >> (8 * i));
    return d;
  }
  constexpr uint64_t Semaines() const noexcept { return EnEntier64() & MasqueSemaines; }

  constexpr bool Contient(int semaine) const noexcept {
    return semaine >= PremiereSemaineAnnee && semaine <= DerniereSemaineAnnee &&
           ((octets[semaine / 8] >> (semaine % 8)) & 1u);
  }
  // Weeks outside 1 to 52 are ignored.
  constexpr TypeDomaineHebdomadaire& Inclure(int semaine) noexcept {
    if (semaine >= PremiereSemaineAnnee && semaine <= DerniereSemaineAnnee)
      octets[semaine / 8] = uint8_t(octets[semaine / 8] | (1u << (semaine % 8)));
    return *this;
  }
  constexpr TypeDomaineHebdomadaire& Exclure(int semaine) noexcept {
    if (semaine >= PremiereSemaineAnnee && semaine <= DerniereSemaineAnnee)
      octets[semaine / 8] = uint8_t(octets[semaine / 8] & ~(1u << (semaine % 8)));
    return *this;
  }
  constexpr bool EstVide() const noexcept { return Semaines() == 0; }

  // Weeks first to last (both within 1 to 52 after clamping).
  static constexpr TypeDomaineHebdomadaire Plage(int premiere, int derniere) noexcept {
    TypeDomaineHebdomadaire d;
    for (int s = premiere; s <= derniere; ++s) d.Inclure(s);
    return d;
  }

  friend constexpr bool operator==(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept {
    return a.Semaines() == b.Semaines();
  }
};
#pragma pack(pop)
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

inline constexpr TypeDomaineHebdomadaire DomaineVide{};
inline constexpr TypeDomaineHebdomadaire DomainePlein = TypeDomaineHebdomadaire::DepuisEntier64(TypeDomaineHebdomadaire::MasqueSemaines);

using TDomaineDynArray = std::vector<TypeDomaineHebdomadaire>;

inline constexpr bool DomainesEgaux(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept { return a == b; }
inline constexpr bool DomainesDifferents(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept { return !(a == b); }
inline constexpr TypeDomaineHebdomadaire IntersectionDomaines(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept {
  return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() & b.Semaines());
}
inline void AffecterDomaine(const TypeDomaineHebdomadaire& source, TypeDomaineHebdomadaire& destination) noexcept {
  std::memcpy(destination.octets, source.octets, 7);
}
inline TypeDomaineHebdomadaire CopierDomaine(const TypeDomaineHebdomadaire& source) noexcept { return source; }
inline constexpr int NombreSemainesDomaine(const TypeDomaineHebdomadaire& d) noexcept { return std::popcount(d.Semaines()); }
// 0 for the empty domain.
inline constexpr int PremiereSemaineDomaine(const TypeDomaineHebdomadaire& d) noexcept {
  uint64_t s = d.Semaines();
  return s ? std::countr_zero(s) : 0;
}
inline constexpr int DerniereSemaineDomaine(const TypeDomaineHebdomadaire& d) noexcept {
  uint64_t s = d.Semaines();
  return s ? 63 - std::countl_zero(s) : 0;
}

// The order used to sort domains: equal domains compare 0; otherwise the first
// week, from 1 upwards, that only one of them holds decides, and the domain
// holding it comes first.
inline constexpr int8_t ComparerDomainesParSemaines(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) noexcept {
  uint64_t difference = a.Semaines() ^ b.Semaines();
  if (!difference) return 0;
  return (a.Semaines() >> std::countr_zero(difference)) & 1u ? -1 : 1;
}

}  // namespace vt
