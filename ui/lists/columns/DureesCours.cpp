#include "ui/lists/columns/DureesCours.h"

#include <bit>

#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "domain/acces/AccesCours.h"

namespace vt {

namespace {

// A course's figure; for a course with children, the sum of theirs. The
// parentage table's position is kept: the list walks may be inside a walk
// of its own.
template <class Figure>
uint64_t SurLaFamille(uint32_t cours, Figure figure) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return 0;
  if (Parente(c) != TypeParenteCours::CoursPere) return figure(c);
  TCardinalDynArray enfants;
  EmpilerPositionRelationParenteCours();
  TCours::ListeFils(cours, enfants);
  DepilerPositionRelationParenteCours();
  uint64_t somme = 0;
  for (uint32_t e : enfants) {
    TypeCoursXi f{};
    if (TCours::Lire(e, f)) somme += figure(f);
  }
  return somme;
}

}  // namespace

uint64_t DureeAnnuelleCours(uint32_t cours) {
  return SurLaFamille(cours, [](const TypeCoursXi& f) { return 2 * uint64_t(f.duree) * uint64_t(f.nombreSemaines); });
}

uint64_t DureePlaceeSurPeriodeCours(uint32_t cours, uint64_t semaines) {
  return SurLaFamille(cours, [semaines](const TypeCoursXi& f) -> uint64_t {
    if (!EstPlace(f.etat)) return 0;
    return uint64_t(f.duree) * uint64_t(std::popcount(f.domaineCours.semaines.Semaines() & semaines));
  });
}

}  // namespace vt
