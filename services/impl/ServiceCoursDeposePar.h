#pragma once
// The deposited-by relation of courses: pairs (first course, second course)
// kept in memory only. The course service renames a course in every pair
// when the course disappears into another one (a son merged into a brother
// or its father). The unit's store is never created by the program: while
// it is absent every routine returns at once and changes nothing.

#include <cstdint>
#include <functional>
#include <set>
#include <utility>

namespace vt {

class TDeposePar {
 public:
  // False when the pair is there already.
  bool Ajouter(uint32_t premier, uint32_t second);
  bool Contient(uint32_t premier, uint32_t second) const { return paires_.count({premier, second}) != 0; }
  size_t Nombre() const { return paires_.size(); }
  // The routine is called with the second course of each pair whose first
  // course is that one (first-course order), or the first course of each
  // pair whose second course it is, until it answers true; its last answer.
  // It may rename or remove the pair it was given.
  bool ParcourirDeposesPar(uint32_t cours, const std::function<bool(uint32_t second)>& routine) const;
  bool ParcourirDeposants(uint32_t cours, const std::function<bool(uint32_t premier)>& routine) const;
  // Every pair that names the old course names the new one; a pair that
  // would then be there twice goes.
  void Remplacer(uint32_t ancien, uint32_t nouveau);

 private:
  std::set<std::pair<uint32_t, uint32_t>> paires_;   // (first, second)
  std::set<std::pair<uint32_t, uint32_t>> inverse_;  // (second, first)
  void Renommer(std::pair<uint32_t, uint32_t> ancienne, std::pair<uint32_t, uint32_t> nouvelle);
};

// The unit's store: absent unless something sets it.
TDeposePar* DeposePar();
void RemplacerCoursDansDeposePar(uint32_t ancien, uint32_t nouveau);
void DetruireDeposePar();

}  // namespace vt
