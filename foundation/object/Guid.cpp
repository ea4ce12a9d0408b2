/*
 * Converts a TGUID to and from its 38-character braced text, and orders two of them by their
 * bytes.
 */
#include "foundation/object/Guid.h"

#include <cstdio>

namespace vt {

std::string TGUID::EnTexte() const {
  // Room for 38 characters and the terminating zero.
  char t[39];
  std::snprintf(t, sizeof t, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(D1),
                unsigned(D2), unsigned(D3), D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return t;
}

bool GuidDepuisTexte(std::string_view t, TGUID& guid) {
  if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' ||
      t[19] != '-' || t[24] != '-')
    return false;
  auto hexa = [&](size_t pos, size_t n, uint32_t& v) {
    v = 0;
    for (size_t i = 0; i < n; ++i) {
      char c = t[pos + i];
      uint32_t d;
      if (c >= '0' && c <= '9') d = uint32_t(c - '0');
      else if (c >= 'a' && c <= 'f') d = uint32_t(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') d = uint32_t(c - 'A' + 10);
      else return false;
      v = v * 16 + d;
    }
    return true;
  };
  // Filled aside, so that guid keeps its old value when a later digit is refused.
  TGUID g;
  uint32_t v;
  if (!hexa(1, 8, v)) return false;
  g.D1 = v;
  if (!hexa(10, 4, v)) return false;
  g.D2 = uint16_t(v);
  if (!hexa(15, 4, v)) return false;
  g.D3 = uint16_t(v);
  for (size_t i = 0; i < 2; ++i) {
    if (!hexa(20 + 2 * i, 2, v)) return false;
    g.D4[i] = uint8_t(v);
  }
  for (size_t i = 0; i < 6; ++i) {
    // Starts at 25 to step over the dash at 24.
    if (!hexa(25 + 2 * i, 2, v)) return false;
    g.D4[2 + i] = uint8_t(v);
  }
  guid = g;
  return true;
}

int8_t ComparerGuid(const TGUID& a, const TGUID& b) {
  const auto oa = a.Octets(), ob = b.Octets();
  int64_t ha, hb;
  // Bytes 8 to 15 decide first, and each half is read as a signed 64-bit number in the machine's
  // byte order. A half with its sign bit set therefore sorts before one without: all FF bytes read
  // as -1, which comes before 0.
  std::memcpy(&ha, oa.data() + 8, 8);
  std::memcpy(&hb, ob.data() + 8, 8);
  if (ha != hb) return ha < hb ? -1 : 1;
  int64_t la, lb;
  std::memcpy(&la, oa.data(), 8);
  std::memcpy(&lb, ob.data(), 8);
  if (la != lb) return la < lb ? -1 : 1;
  return 0;
}

}  // namespace vt
