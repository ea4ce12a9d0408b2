#pragma once
// The order of a set of sibling nodes of a choice tree, by key: kept apart
// from the tree so that the options that save an order need no widgets.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vt {

// The order of a set of sibling nodes, by key (-1: a free position).
class TOrdresNodeTreeControl {
 public:
  explicit TOrdresNodeTreeControl(int32_t n) : Nombre(n), Ordres(size_t(std::max(n, 0)), -1) {}
  void Initialiser() { std::fill(Ordres.begin(), Ordres.end(), -1); }
  // Both must have been made with the same number of positions.
  void Copier(const TOrdresNodeTreeControl& autre);
  bool IndiceValide(int32_t i) const { return i >= 0 && i < Nombre; }
  int32_t Element(int32_t i) const { return IndiceValide(i) ? Ordres[size_t(i)] : -1; }
  void SetElement(int32_t i, int32_t cle) {
    if (IndiceValide(i)) Ordres[size_t(i)] = cle;
  }
  int32_t Position(int32_t cle) const;
  // Key a just before (or after) key b; false when nothing changed.
  bool Deplacer(int32_t a, int32_t b, bool avant);

  int32_t Nombre;
  std::vector<int32_t> Ordres;
};

}  // namespace vt
