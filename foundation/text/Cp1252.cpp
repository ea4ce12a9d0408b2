/*
 * Converts text between UTF-8 and Windows-1252 and handles the characters that the single-byte set
 * lacks. LireCodePoint and AjouterCodePoint decode and encode one UTF-8 character, and the
 * conversions loop over them. Haut1252 gives the code points of bytes 0x80 to 0x9F, and Octet1252
 * searches the same table by value for the way back, so the two directions agree.
 */
#include "foundation/text/Cp1252.h"

#include <algorithm>
#include <cstdio>

namespace vt {

namespace {
// 0x80..0x9F
constexpr char16_t Haut1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

// The caller guarantees i < t.size(). Each continuation byte adds six bits: C3 A9 starts as 3 and
// becomes 3 << 6 | 0x29 = 0xE9. A failure moves i by one byte whatever length the lead byte
// claimed, so a valid character right after a broken one is still read.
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
  // Refuses values written with more bytes than they need, such as C0 80 for 0, besides surrogates
  // and anything above U+10FFFF.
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

namespace {
// The byte of a code point in Windows-1252, or -1 when it has none.
int Octet1252(char32_t cp) noexcept {
  // U+0080 to U+009F must go through the table, where only the five undefined bytes stand for
  // themselves: U+0085 gives -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  for (int k = 0; k < 32; ++k)
    if (Haut1252[k] == cp) return 0x80 + k;
  return -1;
}

// U+0100 to U+017F, the accented letters of central Europe's alphabets, by
// their letter without its accent (those 1252 holds are found before).
constexpr char LatinEtenduA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// 128 letters and the closing zero, so cp - 0x100 may index up to 127.
static_assert(sizeof LatinEtenduA == 129);
}  // namespace

bool TientEn1252(char32_t cp) noexcept { return Octet1252(cp) >= 0; }

char32_t PremierHors1252(std::string_view texte) noexcept {
  for (size_t i = 0; i < texte.size();) {
    // ASCII, most of any text, without decoding.
    if (static_cast<unsigned char>(texte[i]) < 0x80) {
      ++i;
      continue;
    }
    const char32_t cp = LireCodePoint(texte, i);
    // U+FFFD has no byte in 1252, so a malformed sequence stops the search too.
    if (!TientEn1252(cp)) return cp;
  }
  return 0;
}

char RemplacantHors1252(char32_t cp) noexcept {
  if (cp >= 0x100 && cp <= 0x17F) return LatinEtenduA[cp - 0x100];
  // Dashes and the minus sign, the usual typographic quotes and spaces.
  if ((cp >= 0x2010 && cp <= 0x2012) || cp == 0x2212) return '-';
  if (cp == 0x2032 || cp == 0x02BC) return '\'';
  if (cp == 0x2033) return '"';
  if ((cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F) return ' ';
  return '?';
}

std::string RemplacerHors1252(std::string_view texte, std::vector<std::pair<char32_t, char>>* remplaces) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    const size_t debut = i;
    const char32_t cp = LireCodePoint(texte, i);
    if (TientEn1252(cp)) {
      // The source bytes are copied unchanged and the replacements are ASCII, so the result stays
      // UTF-8.
      r.append(texte.substr(debut, i - debut));
      continue;
    }
    const char c = RemplacantHors1252(cp);
    r += c;
    // The list is not cleared first, so it can gather pairs over several calls.
    if (remplaces && std::find(remplaces->begin(), remplaces->end(), std::pair(cp, c)) == remplaces->end())
      remplaces->emplace_back(cp, c);
  }
  return r;
}

std::string NommerCaractere(char32_t cp) {
  std::string nom = "\u00AB ";
  AjouterCodePoint(nom, cp);
  // The longest code, U+10FFFF, makes 14 bytes with the two-byte guillemet, plus the closing zero.
  char code[16];
  std::snprintf(code, sizeof code, " \u00BB (U+%04X)", unsigned(cp));
  return nom + code;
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
    const int octet = Octet1252(cp);
    // No lookalike is tried here: ł becomes '?' unless RemplacerHors1252 made it l beforehand.
    r += octet < 0 ? '?' : char(octet);
  }
  return r;
}

}  // namespace vt
