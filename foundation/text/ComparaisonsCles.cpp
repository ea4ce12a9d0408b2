#include "foundation/text/ComparaisonsCles.h"

#include <cstring>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"
#include "foundation/values/Methodes.h"

namespace vt {

namespace {
template <class T>
T Lire(const void* p) noexcept {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class T>
int32_t Ordre(const T& a, const T& b) noexcept {
  return a < b ? -1 : (b < a ? 1 : 0);
}
int32_t Signe(int c) noexcept { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

std::string_view OctetsChaineCourte(const void* p, uint32_t longueur) noexcept {
  const auto* o = static_cast<const uint8_t*>(p);
  uint32_t n = o[0];
  if (longueur > 0 && n > longueur - 1) n = longueur - 1;
  return {reinterpret_cast<const char*>(o + 1), n};
}
}  // namespace

int32_t ComparerOctets(const void* a, const void* b, uint32_t longueur) noexcept {
  return longueur ? Signe(std::memcmp(a, b, longueur)) : 0;
}
int32_t ComparerOctetsDecroissant(const void* a, const void* b, uint32_t longueur) noexcept {
  return -ComparerOctets(a, b, longueur);
}

int32_t ComparerChainesCourtesSansCasse(const void* a, const void* b, uint32_t longueur) noexcept {
  std::string_view oa = OctetsChaineCourte(a, longueur), ob = OctetsChaineCourte(b, longueur);
  if (oa == ob) return 0;
  // Most keys are plain ASCII, which the collation orders as its lowered
  // bytes with no accent: the first lowered pair that differs, or the end of
  // one key (every byte of the other still gives a unit), decides without
  // converting either key. A byte above ASCII leaves it to the collation.
  const auto baisser = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (size_t i = 0;; ++i) {
    if (i >= oa.size() || i >= ob.size()) return i < ob.size() ? -1 : (i < oa.size() ? 1 : 0);
    const auto ca = static_cast<unsigned char>(oa[i]), cb = static_cast<unsigned char>(ob[i]);
    if (ca >= 0x80 || cb >= 0x80) break;
    if (baisser(ca) != baisser(cb)) return baisser(ca) < baisser(cb) ? -1 : 1;
  }
  // The collation reads UTF-8; a conversion that cannot allocate leaves the
  // two keys in byte order rather than failing inside a comparison.
  try {
    return ComparerTexteSansCasse(Cp1252VersUtf8(oa), Cp1252VersUtf8(ob));
  } catch (...) {
    return Signe(oa.compare(ob));
  }
}
int32_t ComparerChainesSansCasse(std::string_view a, std::string_view b) noexcept {
  return ComparerTexteSansCasse(a, b);
}

int32_t ComparerByte(const void* a, const void* b, uint32_t) noexcept { return Ordre(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t ComparerByteDecroissant(const void* a, const void* b, uint32_t) noexcept { return -ComparerByte(a, b, 1); }
int32_t ComparerCardinal(const void* a, const void* b, uint32_t) noexcept { return Ordre(Lire<uint32_t>(a), Lire<uint32_t>(b)); }
int32_t ComparerCardinalDecroissant(const void* a, const void* b, uint32_t) noexcept { return -ComparerCardinal(a, b, 4); }
int32_t ComparerInteger(const void* a, const void* b, uint32_t) noexcept { return Ordre(Lire<int32_t>(a), Lire<int32_t>(b)); }

int32_t ComparerTableauxCardinal(const void* a, const void* b, uint32_t longueur) noexcept {
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  for (uint32_t i = 0; i + 4 <= longueur; i += 4)
    if (int32_t c = Ordre(Lire<uint32_t>(pa + i), Lire<uint32_t>(pb + i))) return c;
  return 0;
}
int32_t ComparerTableauxDouble(const void* a, const void* b, uint32_t longueur) noexcept {
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  for (uint32_t i = 0; i + 8 <= longueur; i += 8)
    if (int32_t c = TMethodesReal::Comparer(Lire<double>(pa + i), Lire<double>(pb + i))) return c;
  return 0;
}

int32_t ComparerMoisDates(const void* a, const void* b, uint32_t) noexcept {
  int32_t aa, ma, ja, ab, mb, jb;
  DecoderDate(Lire<double>(a), aa, ma, ja);
  DecoderDate(Lire<double>(b), ab, mb, jb);
  return Ordre(aa * 12 + ma, ab * 12 + mb);
}

int32_t ComparerDomaines(const void* a, const void* b, uint32_t) noexcept {
  return ComparerDomainesParSemaines(Lire<TypeDomaineHebdomadaire>(a), Lire<TypeDomaineHebdomadaire>(b));
}

}  // namespace vt
