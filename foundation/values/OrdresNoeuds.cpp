/*
 * Keeps sibling keys in a fixed-length array; a move finds both keys, shifts those between and
 * writes the moved key into the gap.
 */
#include "foundation/values/OrdresNoeuds.h"

namespace vt {

void TOrdresNodeTreeControl::Copier(const TOrdresNodeTreeControl& autre) {
  Initialiser();
  Nombre = autre.Nombre;
  for (size_t i = 0; i < Ordres.size() && i < autre.Ordres.size(); ++i) Ordres[i] = autre.Ordres[i];
}

int32_t TOrdresNodeTreeControl::Position(int32_t cle) const {
  for (int32_t i = 0; i < Nombre && size_t(i) < Ordres.size(); ++i)
    if (Ordres[size_t(i)] == cle) return i;
  return -1;
}

bool TOrdresNodeTreeControl::Deplacer(int32_t a, int32_t b, bool avant) {
  const int32_t i = Position(a);
  int32_t j = Position(b);
  if (!IndiceValide(i) || !IndiceValide(j) || i == j) return false;
  if (i < j) {
    // Removing a shifts b down one place: in [1, 2, 3], moving 1 before 3 targets index 1, giving
    // [2, 1, 3].
    if (avant) --j;
    if (i == j) return false;
    for (int32_t k = i; k < j; ++k) Ordres[size_t(k)] = Ordres[size_t(k + 1)];
  } else {
    if (!avant) ++j;
    if (i == j) return false;
    for (int32_t k = i; k > j; --k) Ordres[size_t(k)] = Ordres[size_t(k - 1)];
  }
  Ordres[size_t(j)] = a;
  return true;
}

}  // namespace vt
