#include "foundation/text/Cp1252.h"

namespace vt {

namespace {
// 0x80..0x9F
constexpr char16_t Haut1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t LireCodePoint(std::string_view t, size_t& i) noexcept {
  auto octet = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  unsigned char c = octet(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n;
  char32_t cp;
  if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
  else { ++i; return 0xFFFD; }
  if (i + size_t(n) >= t.size()) { ++i; return 0xFFFD; }
  for (int k = 1; k <= n; ++k) {
    unsigned char s = octet(i + size_t(k));
    if ((s & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (s & 0x3F);
  }
  static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return 0xFFFD; }
  i += size_t(n) + 1;
  return cp;
}

void AjouterCodePoint(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
}

std::string Cp1252VersUtf8(std::string_view octets) {
  std::string r;
  r.reserve(octets.size());
  for (char ch : octets) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) r += ch;
    else if (c < 0xA0) AjouterCodePoint(r, Haut1252[c - 0x80]);
    else AjouterCodePoint(r, c);
  }
  return r;
}

std::string Utf8VersCp1252(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  size_t i = 0;
  while (i < texte.size()) {
    char32_t cp = LireCodePoint(texte, i);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      r += char(cp);
      continue;
    }
    char octet = '?';
    for (int k = 0; k < 32; ++k)
      if (Haut1252[k] == cp) {
        octet = char(0x80 + k);
        break;
      }
    r += octet;
  }
  return r;
}

}  // namespace vt
