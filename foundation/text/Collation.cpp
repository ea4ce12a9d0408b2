#include "foundation/text/Collation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/text/Cp1252.h"

namespace vt {

namespace {

struct Poids {
  char32_t primaire[2];  // one or two primary units (ligatures expand)
  uint8_t nombre;
  uint8_t accent;        // 0 unaccented; otherwise the accent's rank
};

// Base letter and accent rank of U+00C0..U+00FF (0 = not a letter handled here).
struct Lettre {
  char base;
  uint8_t accent;
};
constexpr Lettre Latin1[64] = {
    {'a', 2}, {'a', 1}, {'a', 3}, {'a', 5}, {'a', 4}, {'a', 6}, {0, 0},   {'c', 7},   // C0-C7 (C6 ligature)
    {'e', 2}, {'e', 1}, {'e', 3}, {'e', 4}, {'i', 2}, {'i', 1}, {'i', 3}, {'i', 4},   // C8-CF
    {'d', 8}, {'n', 5}, {'o', 2}, {'o', 1}, {'o', 3}, {'o', 5}, {'o', 4}, {0, 0},     // D0-D7 (D7 ×)
    {'o', 9}, {'u', 2}, {'u', 1}, {'u', 3}, {'u', 4}, {'y', 1}, {'t', 10}, {0, 0},   // D8-DF (DF ß)
    {'a', 2}, {'a', 1}, {'a', 3}, {'a', 5}, {'a', 4}, {'a', 6}, {0, 0},   {'c', 7},   // E0-E7
    {'e', 2}, {'e', 1}, {'e', 3}, {'e', 4}, {'i', 2}, {'i', 1}, {'i', 3}, {'i', 4},   // E8-EF
    {'d', 8}, {'n', 5}, {'o', 2}, {'o', 1}, {'o', 3}, {'o', 5}, {'o', 4}, {0, 0},     // F0-F7 (F7 ÷)
    {'o', 9}, {'u', 2}, {'u', 1}, {'u', 3}, {'u', 4}, {'y', 1}, {'t', 10}, {'y', 4}}; // F8-FF

Poids PoidsDe(char32_t cp) {
  if (cp < 0x80) {
    char32_t c = cp;
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return {{c, 0}, 1, 0};
  }
  if (cp >= 0xC0 && cp <= 0xFF) {
    switch (cp) {
      case 0xC6: case 0xE6: return {{'a', 'e'}, 2, 0};
      case 0xDF: return {{'s', 's'}, 2, 0};
      default: break;
    }
    const Lettre& l = Latin1[cp - 0xC0];
    if (l.base) return {{char32_t(l.base), 0}, 1, l.accent};
    return {{cp, 0}, 1, 0};
  }
  switch (cp) {
    case 0x152: case 0x153: return {{'o', 'e'}, 2, 0};
    case 0x160: case 0x161: return {{'s', 0}, 1, 11};
    case 0x17D: case 0x17E: return {{'z', 0}, 1, 11};
    case 0x178: return {{'y', 0}, 1, 4};
    default: break;
  }
  return {{cp, 0}, 1, 0};
}

// Walks the primary units of a text, remembering the accents met.
class Curseur {
 public:
  explicit Curseur(std::string_view t) : texte_(t) {}
  // Next primary unit; false at the end.
  bool Suivant(char32_t& unite, uint8_t& accent) {
    if (reste_ < poids_.nombre) {
      unite = poids_.primaire[reste_++];
      accent = 0;
      return true;
    }
    if (i_ >= texte_.size()) return false;
    poids_ = PoidsDe(LireCodePoint(texte_, i_));
    reste_ = 1;
    unite = poids_.primaire[0];
    accent = poids_.accent;
    return true;
  }

 private:
  std::string_view texte_;
  size_t i_ = 0;
  Poids poids_{{0, 0}, 0, 0};
  uint8_t reste_ = 0;
};

}  // namespace

int8_t ComparerTexteSansCasse(std::string_view a, std::string_view b) noexcept {
  // An ASCII character is one unit, its lowered byte, without accent: the
  // common ASCII start of the two texts is compared byte by byte, and the
  // units are read only from the first character above ASCII on.
  const size_t commun = std::min(a.size(), b.size());
  size_t i = 0;
  // Equal ASCII bytes are equal units: a common start (keys share long ones)
  // is passed eight bytes at a time.
  for (uint64_t x, y; i + 8 <= commun; i += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y || (x & 0x8080808080808080ull) != 0) break;
  }
  for (; i < commun; ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) break;
    if (x >= 'A' && x <= 'Z') x = x - 'A' + 'a';
    if (y >= 'A' && y <= 'Z') y = y - 'A' + 'a';
    if (x != y) return x < y ? -1 : 1;
  }
  // Every character left gives at least one unit.
  if (i == commun) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  Curseur ca(a.substr(i)), cb(b.substr(i));
  int8_t accents = 0;
  for (;;) {
    char32_t ua, ub;
    uint8_t aa, ab;
    bool fa = !ca.Suivant(ua, aa);
    bool fb = !cb.Suivant(ub, ab);
    if (fa || fb) {
      if (fa && fb) return accents;
      return fa ? -1 : 1;
    }
    if (ua != ub) return ua < ub ? -1 : 1;
    if (accents == 0 && aa != ab) accents = aa < ab ? -1 : 1;
  }
}

std::string CleSansCasse(std::string_view texte) {
  // The ASCII start, the whole of most keys (every text of the dictionary is
  // looked up by one), is lowered in one pass.
  size_t debut = 0;
  while (debut < texte.size() && static_cast<unsigned char>(texte[debut]) < 0x80) ++debut;
  std::string cle(texte.substr(0, debut));
  for (char& c : cle)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  if (debut == texte.size()) return cle;
  cle.reserve(texte.size());
  // Equal texts meet no difference of unit nor of accent: the key is the
  // sequence of units with their accents. An unaccented unit below 0x80
  // (every letter of most keys, and the halves of ligatures) is one byte;
  // any other is a marker byte then the unit and its accent at a fixed
  // width, so no two sequences share a key.
  const auto ecrire = [&cle](char32_t unite, uint8_t accent) {
    if (unite < 0x80 && accent == 0) {
      cle.push_back(char(unite));
      return;
    }
    const char octets[6] = {char(0xFF), char(unite & 0xFF), char((unite >> 8) & 0xFF), char((unite >> 16) & 0xFF),
                            char((unite >> 24) & 0xFF), char(accent)};
    cle.append(octets, 6);
  };
  for (size_t i = debut; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c < 0x80) {
      cle.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c));
      ++i;
      continue;
    }
    const Poids p = PoidsDe(LireCodePoint(texte, i));
    ecrire(p.primaire[0], p.accent);
    if (p.nombre == 2) ecrire(p.primaire[1], 0);
  }
  return cle;
}

}  // namespace vt
