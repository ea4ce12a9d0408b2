/*
 * Compares versions component by component and writes them as text. The public comparisons first
 * bound the number of components, then share one routine in which the first difference decides. A
 * count of zero is handled apart, because that routine would report it as equality.
 */
#include "foundation/services/Version.h"

#include <algorithm>

namespace vt {

namespace {

// -1, 0 or 1 over the first n components (n already bounded to 1 .. 4).
int32_t Comparer(const uint32_t* a, const uint32_t* b, int32_t n) noexcept {
  // 7.0.9 against 7.1.0 gives -1 at the second component, and the third is never read. Values are
  // compared, not subtracted, since an unsigned difference would wrap.
  for (int32_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// Keeps indexes inside the four components: -1 becomes 0 and 9 becomes 4.
int32_t Borner(int32_t n) noexcept { return std::clamp(n, 0, 4); }

// The comparison of version against up to four components; 2 when there is
// nothing to compare (every comparison then answers false).
int32_t ComparerListe(const TypeVersion& version, std::initializer_list<uint32_t> composantes) noexcept {
  uint32_t valeurs[4] = {};
  int32_t n = Borner(int32_t(composantes.size()));
  // As n is already bounded, a list of six values copies only its first four and cannot overrun
  // the array.
  std::copy_n(composantes.begin(), n, valeurs);
  return n == 0 ? 2 : Comparer(version.Composantes, valeurs, n);
}

}  // namespace

bool EstAnterieureA(const TypeVersion& version, const TypeVersion& autre, int32_t n) {
  n = Borner(n);
  return n > 0 && Comparer(version.Composantes, autre.Composantes, n) < 0;
}

bool EstAnterieureA(const TypeVersion& version, std::initializer_list<uint32_t> composantes) {
  // Testing for -1 exactly also rejects the 2 that stands for an empty list.
  return ComparerListe(version, composantes) == -1;
}

bool EstAnterieureAValeurs(const TypeVersion& version, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4,
                           int32_t n) {
  n = Borner(n);
  const uint32_t valeurs[4] = {v1, v2, v3, v4};
  return n > 0 && Comparer(version.Composantes, valeurs, n) < 0;
}

bool EstAnterieureOuEgaleA(const TypeVersion& version, const TypeVersion& autre, int32_t n) {
  n = Borner(n);
  // Without the test on n, zero components would compare as 0 and pass as lower or equal.
  return n > 0 && Comparer(version.Composantes, autre.Composantes, n) <= 0;
}

bool EstAnterieureOuEgaleA(const TypeVersion& version, std::initializer_list<uint32_t> composantes) {
  int32_t c = ComparerListe(version, composantes);
  return c == -1 || c == 0;
}

bool EgaleA(const TypeVersion& version, const TypeVersion& autre, int32_t n) {
  n = Borner(n);
  return n > 0 && Comparer(version.Composantes, autre.Composantes, n) == 0;
}

std::string EnTexte(const TypeVersion& version, bool avecNom, int32_t n, std::string_view libelle) {
  std::string texte;
  if (avecNom && version.Nom.longueur > 0) {
    texte = version.Nom.Texte();
    texte += ' ';
    texte += libelle;
    texte += ' ';
  }
  n = Borner(n);
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) texte += '.';
    texte += std::to_string(version.Composantes[i]);
  }
  return texte;
}

}  // namespace vt
