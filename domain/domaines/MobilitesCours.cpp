/*
 * Decides which mobility and fractionability a course may take, from its record, its potential
 * weeks and, for a father, its sons. MobilitesAutorisees lists the mobilities open under the
 * present fractionability, while ProprietesPlacementModifiables judges one requested pair. Both
 * share SuperposableAdmissible for superposable courses. Nothing is written.
 */
#include "domain/domaines/MobilitesCours.h"

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRelationParenteCours.h"

namespace vt {

namespace {
bool Lire(uint32_t cours, TypeCoursXi& c) { return LireEnregistrement(XiCours, cours, &c, sizeof c); }

TypeFractionnement Fractionnement(const TypeCoursXi& c) { return TypeFractionnement(c.fractionnement); }

uint32_t NombrePotentielles(const TypeCoursXi& c) { return uint32_t(NombreSemainesDomaine(c.domainePotentiel.semaines)); }

// The sons of a father, in the order of their links.
TCardinalDynArray Fils(uint32_t cours) {
  TCardinalDynArray liens, fils;
  TRelationParenteCours::RelationsDuCours(cours, liens);
  for (uint32_t n : liens) {
    TypeRelationParenteCoursXi l;
    // Only links where this course is the father are kept; one where it is the son would otherwise
    // add the course itself.
    if (LireEnregistrement(XiRelationParenteCours, n, &l, sizeof l) && ChampDe(l, &TypeRelationParenteCoursXi::coursPere) == cours)
      fils.push_back(ChampDe(l, &TypeRelationParenteCoursXi::coursFils));
  }
  return fils;
}

// Two placed sons share a week.
bool FilsPlacesSeChevauchent(uint32_t cours) {
  uint64_t vues = 0;
  for (uint32_t f : Fils(cours)) {
    TypeCoursXi c;
    // The course weeks of a son that is not placed are ignored, as is a son that cannot be read.
    if (!Lire(f, c) || !EstPlace(c.etat)) continue;
    const uint64_t semaines = c.domaineCours.semaines.Semaines();
    // With sons on weeks 1-2, 3 and 2-4, the third meets week 2 already seen and the answer is
    // true.
    if (semaines & vues) return true;
    vues |= semaines;
  }
  return false;
}

bool SuperposableAdmissible(uint32_t cours, const TypeCoursXi& c) {
  // A course of 12 weeks with 10 potential weeks is refused before its sons are read.
  if (NombrePotentielles(c) < c.nombreSemaines) return false;
  return Parente(c) != TypeParenteCours::CoursPere || !FilsPlacesSeChevauchent(cours);
}
}  // namespace

bool CoursEstFractionnable(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && Fractionnement(c) != TypeFractionnement::NonFractionnable;
}

TypeEnsembleMobilites MobilitesAutorisees(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return 0;
  const TypeEnsembleMobilites toutes = 0b111;
  TypeEnsembleMobilites r = 0;
  // A fractionability outside these cases leaves the set empty.
  switch (Fractionnement(c)) {
    case TypeFractionnement::NonFractionnable:
      r = BitMobilite(TypeMobiliteCours::Determine) | BitMobilite(TypeMobiliteCours::Mobile);
      break;
    case TypeFractionnement::SansSuperposition: r = toutes; break;
    // A superposable course that fails the test gets no mobility at all, not a reduced set.
    case TypeFractionnement::Superposable: r = SuperposableAdmissible(cours, c) ? toutes : 0; break;
  }
  if (c.coursMobile) {
    const bool pereNonPlace = Parente(c) == TypeParenteCours::CoursPere && !EstPlace(c.etat) &&
                              (Fractionnement(c) == TypeFractionnement::Superposable || Fils(cours).size() > 1);
    // Fixed weeks need exactly as many potential weeks as the course has: 10 potential weeks for 8
    // leave open which ones to keep, so Determine is removed.
    if (NombrePotentielles(c) != c.nombreSemaines || pereNonPlace) r &= ~BitMobilite(TypeMobiliteCours::Determine);
  }
  return r;
}

bool ProprietesPlacementModifiables(uint32_t cours, bool fractionnable, TypeMobiliteCours mobilite) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return false;
  const bool actuel = Fractionnement(c) != TypeFractionnement::NonFractionnable;
  // Asking for what the course already has is answered false: there is nothing to change.
  if (fractionnable == actuel && mobilite == MobiliteCours(cours)) return false;
  // Settles the cumulable case alone, so the tests below concern only the other mobilities.
  if (mobilite == TypeMobiliteCours::Cumulable) return fractionnable;
  // Fractionability can be withdrawn only from a simple course, not from one with a family link.
  if (actuel && !fractionnable && Parente(c) != TypeParenteCours::CoursSimple) return false;
  if (Fractionnement(c) == TypeFractionnement::Superposable) return SuperposableAdmissible(cours, c);
  return true;
}

}  // namespace vt
