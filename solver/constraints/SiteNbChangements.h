#pragma once
// At most so many changes of site a day for a teacher, and for students
// (classes, tutorial groups, options). A change is a course on another site
// than the one before it in the day; the course is refused on the weeks
// where it adds changes beyond the limit of its resource's kind.

#include <memory>
#include <vector>

#include "solver/constraints/Site.h"
#include "solver/engine/Cumuls.h"

namespace vt {

class TContrainteSiteNbChangements : public TContrainteSite {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;

 private:
  bool Limite(TypeGenreRessource g) const noexcept;
  int32_t RangRelation(uint32_t relation);
  int32_t* Sites(int32_t rang, const TypePointPlace& p) noexcept;
  uint32_t maxProfesseurs_ = 0, maxEleves_ = 0;
  int32_t places_ = 0;
  TypeSiteParSemaine siteCours_{};
  uint64_t semainesCours_ = 0;
  // Per day of the evaluation zone, how many cousins start on it.
  std::vector<int32_t> parJour_;
  // Per relation and day, the weeks on which some cousin starts that day:
  // on the others the course alone makes no change.
  std::vector<uint64_t> semainesParJour_;
  // Per relation met: its number and kind.
  std::vector<std::pair<uint32_t, TypeGenreRessource>> relations_;
  // Per relation, place of the grid and week: the site of the cousins that
  // start there (0 none, -1 several).
  std::vector<int32_t> sites_;
  // Per starting place: the span of the cousins that the course would meet.
  PtrParPlace<TCumulsParPlace> plages_;
};

}  // namespace vt
