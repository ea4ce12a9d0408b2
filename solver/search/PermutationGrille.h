#pragma once
// Which courses could trade places with a course on the grid. For each
// course of the resources shown, the exchange is tried inside a transaction
// that is always rolled back: the moved course at the other's place, the
// other at the moved course's place. A course is a permutation without
// remark, one with remarks (the places show only soft symptoms), or none.
// Without a moved course, the courses that could come to a given place.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "solver/constraints/EvaluateurTable.h"

namespace vt {

// What the grid's user chose: the weeks to process, whether a group, a
// class, a tutorial group or option stands alone (else its linked
// resources' courses are offered too), and the evaluation's options.
struct TypeOptionsPermutation {
  TypeDomaineHebdomadaire semaines = DomainePlein;
  bool groupeSeul = false, classeSeule = false, tdSeul = false;
  TypeOptionsEvaluationTable evaluation;
};

class TPermutationGrille {
 public:
  explicit TPermutationGrille(TypeOptionsPermutation options = {}) : options_(std::move(options)) {}
  void Vider();
  // deplace 0: the courses that could move to the place.
  void Calculer(const std::vector<uint32_t>& ressources, uint32_t deplace, const TypeEnsembleEtatCours& etats,
                int32_t place);
  bool AvecRemarques(uint32_t cours) const { return avecRemarques_.count(cours) != 0; }
  bool SansRemarque(uint32_t cours) const { return sansRemarque_.count(cours) != 0; }
  const std::set<uint32_t>& Possibles() const noexcept { return possibles_; }

 private:
  TypeOptionsPermutation options_;
  std::set<uint32_t> possibles_, avecRemarques_, sansRemarque_;
};

// The permutations with the courses of one resource; the base is left as
// it was whatever happens.
void PermutationsRessource(uint32_t ressource, uint32_t deplace, int32_t place, std::set<uint32_t>& possibles,
                           std::set<uint32_t>& avecRemarques, const TypeEnsembleEtatCours& etats,
                           const TypeOptionsPermutation& options);
// The candidate courses of one resource, added to the set.
void CoursPermutables(uint32_t ressource, uint32_t deplace, const TypeDomaineHebdomadaire& semaines,
                      const TypeEnsembleEtatCours& etats, std::set<uint32_t>& cours);
// The resources with, for a group, its classes, for a class its tutorial
// groups and options, for a room the rooms related to it; sorted, once each.
void RessourcesEtApparentees(const std::vector<uint32_t>& ressources, std::vector<uint32_t>& resultat);

}  // namespace vt
