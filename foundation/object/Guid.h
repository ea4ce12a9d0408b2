#pragma once
// 16-byte interface and object identifiers, in the Windows byte layout
// (Data1..Data3 little-endian, Data4 as written), parsed from their text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vt {

static_assert(std::endian::native == std::endian::little,
              "stored layouts are little-endian and are read in place");

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
    if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.D4[i] != b.D4[i]) return false;
    return true;
  }

  constexpr bool EstNul() const { return *this == TGUID{}; }

  // The 16 bytes as stored.
  std::array<uint8_t, 16> Octets() const {
    std::array<uint8_t, 16> o{};
    std::memcpy(o.data(), this, 16);
    return o;
  }
  static TGUID DepuisOctets(const uint8_t* octets) {
    TGUID g;
    std::memcpy(&g, octets, 16);
    return g;
  }

  // "{D1-D2-D3-D4D4-D4D4D4D4D4D4}" in capitals.
  std::string EnTexte() const;
};
static_assert(sizeof(TGUID) == 16);

namespace detail {
consteval uint32_t ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return uint32_t(c - '0');
  if (c >= 'a' && c <= 'f') return uint32_t(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return uint32_t(c - 'A' + 10);
  throw "caractère hexadécimal attendu dans un GUID";
}
consteval uint32_t LireHexa(std::string_view t, size_t pos, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v = v * 16 + ChiffreHexa(t[pos + i]);
  return v;
}
}  // namespace detail

// Compile-time parse; a malformed text does not compile.
consteval TGUID GuidDe(std::string_view t) {
  if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' ||
      t[19] != '-' || t[24] != '-')
    throw "GUID mal formé";
  TGUID g;
  g.D1 = detail::LireHexa(t, 1, 8);
  g.D2 = uint16_t(detail::LireHexa(t, 10, 4));
  g.D3 = uint16_t(detail::LireHexa(t, 15, 4));
  g.D4[0] = uint8_t(detail::LireHexa(t, 20, 2));
  g.D4[1] = uint8_t(detail::LireHexa(t, 22, 2));
  for (size_t i = 0; i < 6; ++i) g.D4[2 + i] = uint8_t(detail::LireHexa(t, 25 + 2 * i, 2));
  return g;
}

// Run-time parse of the same text form; false when the text is not a GUID.
bool GuidDepuisTexte(std::string_view texte, TGUID& guid);

inline constexpr TGUID GUID_NUL{};

// Order of GUID keys: bytes 8..15 as a signed little-endian 64-bit integer,
// then bytes 0..7 likewise. Answers -1, 0 or 1.
int8_t ComparerGuid(const TGUID& a, const TGUID& b);
inline bool GuidEgal(const TGUID& a, const TGUID& b) { return a == b; }
inline bool GuidDifferent(const TGUID& a, const TGUID& b) { return !(a == b); }
inline bool GuidInferieur(const TGUID& a, const TGUID& b) { return ComparerGuid(a, b) < 0; }
inline void CopierGuid(const TGUID& source, TGUID& destination) { destination = source; }

}  // namespace vt
