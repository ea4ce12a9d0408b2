/*
 * Works out how the lists of one panel share its rows, as plain arithmetic on row counts that
 * keeps no state between calls. The shares come back in the order of the counts passed in, so a
 * caller that sorts first must map them back through the indexes of the serving order.
 */
#include "ui/lists/multi/RepartitionLignes.h"

#include <algorithm>
#include <numeric>

namespace vt {

std::vector<size_t> OrdreDeRepartition(const std::vector<int32_t>& lignes) {
  std::vector<size_t> ordre(lignes.size());
  std::iota(ordre.begin(), ordre.end(), size_t(0));
  for (size_t p = 0; p < ordre.size(); ++p) {
    const int32_t r = lignes[ordre[p]];
    // 0 can stand for "no exchange", since q starts at p + 1 and is at least 1.
    size_t k = 0;
    for (size_t q = p + 1; q < ordre.size(); ++q)
      if (lignes[ordre[q]] > r) k = q;
    if (k != 0) std::swap(ordre[p], ordre[k]);
  }
  return ordre;
}

namespace {

void Repartir(int32_t a, const std::vector<int32_t>& lignes, std::vector<int32_t>& allouees,
              std::vector<bool>& ouvertes) {
  // n falls at every list served and is never reset between passes, so the
  // sharing ends even when lists stay open with nothing left to give them.
  int32_t n = int32_t(std::count(ouvertes.begin(), ouvertes.end(), true));
  while (!lignes.empty()) {
    for (size_t p = 0; p < lignes.size(); ++p) {
      if (a <= 0 || n <= 0 || std::none_of(ouvertes.begin(), ouvertes.end(), [](bool o) { return o; })) return;
      if (!ouvertes[p]) continue;
      // Rounded up, so the earliest lists get the odd rows. With 10 rows for counts 10 and 2, each
      // is offered 5; the second keeps 2 and the nested call gives its 3 spare rows to the first,
      // ending at 8 and 2.
      const int32_t c = a / n + (a % n > 0 ? 1 : 0);
      const int32_t e = allouees[p];
      const int32_t nombre = std::max(lignes[p], 0);
      if (int64_t(e) + c > nombre) {
        allouees[p] = nombre;
        ouvertes[p] = false;
        Repartir(int32_t(int64_t(e) + c - nombre), lignes, allouees, ouvertes);
      } else {
        allouees[p] = e + c;
        if (allouees[p] == nombre) ouvertes[p] = false;
      }
      a -= c;
      --n;
    }
  }
}

}  // namespace

std::vector<int32_t> RepartirLignes(int32_t aDonner, const std::vector<int32_t>& lignes) {
  std::vector<int32_t> allouees(lignes.size(), 0);
  std::vector<bool> ouvertes(lignes.size(), true);
  Repartir(aDonner, lignes, allouees, ouvertes);
  return allouees;
}

int32_t HauteurLignesListe(int32_t n, int32_t hauteurLigne, int32_t largeurTrait) {
  // Three rows of 24 with lines of 1 take 2 + 72 + 2 = 76; no rows leave just the borders, 2.
  return (n != 0 ? (n - 1) * largeurTrait + n * hauteurLigne : 0) + 2;
}

}  // namespace vt
