/*
 * Checks which mobilities a course may take and which changes of its placement properties are
 * accepted, using course records stored in the tables of the BaseRelations fixture. One set of
 * courses is built first, including a father with two placed sons, and both case tables then query
 * it. The cases turn on three things: whether the course can be split, whether it has enough
 * potential weeks, and whether it is a father.
 */
#include "domain/domaines/MobilitesCours.h"

#include <gtest/gtest.h>

#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using M = TypeMobiliteCours;
using F = TypeFractionnement;
// A set of mobilities holds one bit for each, so the expected sets below are combined with | and 0
// means that none is allowed.
constexpr TypeEnsembleMobilites Det = BitMobilite(M::Determine), Mo = BitMobilite(M::Mobile),
                                Cu = BitMobilite(M::Cumulable);

class MobilitesCours : public BaseRelations {
 protected:
  // The base helper takes no splitting mode, week count or kind, so the new record is read back,
  // completed and written again. Potential weeks run from 1 to potentielles; the course's own
  // weeks are 1 to 10 unless given.
  uint32_t Cours(F fractionnement, bool mobile, int potentielles, uint32_t nombreSemaines,
                 TypeParenteCours parente = TypeParenteCours::CoursSimple,
                 TypeEtatCours etat = TypeEtatCours::APoser, uint64_t domaine = Sem(1, 10)) {
    const uint32_t n = BaseRelations::Cours(domaine, Sem(1, potentielles), etat, mobile);
    TypeCoursXi c;
    LireEnregistrement(XiCours, n, &c, sizeof c);
    c.fractionnement = uint8_t(fractionnement);
    c.nombreSemaines = nombreSemaines;
    c.parente = uint8_t(parente);
    // Qualified because the Cours declared in this class hides the base class functions of that
    // name. A null return means that the write succeeded.
    EXPECT_EQ(BaseRelations::Cours()->ModifierArticle(n, &c), nullptr);
    return n;
  }
  // The father link is a row of its own; the parente field set by Cours does not tell which father
  // a son has.
  void Fils(uint32_t pere, uint32_t fils) {
    TypeRelationParenteCoursXi l{0, 0, pere, fils};
    uint32_t n = 0;
    EXPECT_EQ(Table("RELATIONPARENTECOURS")->CreerArticle(&l, n), nullptr);
  }
};

TEST_F(MobilitesCours, AllowedMobilitiesAndChanges) {
  const uint32_t fixe = Cours(F::NonFractionnable, false, 10, 10);
  const uint32_t variable = Cours(F::SansSuperposition, false, 10, 10);
  // Eight potential weeks for ten weeks to give: enough to rule out Determine, while Mobile and
  // Cumulable remain.
  const uint32_t mobileEtroit = Cours(F::SansSuperposition, true, 8, 10);
  const uint32_t cumulable = Cours(F::Superposable, false, 10, 10);
  const uint32_t cumulableEtroit = Cours(F::Superposable, false, 5, 10);
  const uint32_t pere = Cours(F::Superposable, true, 10, 10, TypeParenteCours::CoursPere, TypeEtatCours::APoser);
  // The sons hold weeks 1 to 2 and 2 to 3, so they overlap in week 2, which leaves their father
  // without any allowed mobility.
  const uint32_t f1 = Cours(F::NonFractionnable, false, 10, 2, TypeParenteCours::CoursFils, TypeEtatCours::Pose, Sem(1, 2));
  const uint32_t f2 = Cours(F::NonFractionnable, false, 10, 2, TypeParenteCours::CoursFils, TypeEtatCours::Pose, Sem(2, 3));
  Fils(pere, f1);
  Fils(pere, f2);

  struct Cas {
    const char* quoi;
    uint32_t cours;
    TypeEnsembleMobilites attendu;
  } cas[] = {
      {"fixed place", fixe, Det | Mo},
      {"variable place", variable, Det | Mo | Cu},
      {"mobile with fewer potential weeks than weeks", mobileEtroit, Mo | Cu},
      {"cumulable", cumulable, Det | Mo | Cu},
      {"cumulable with too few potential weeks", cumulableEtroit, 0},
      {"cumulable father whose placed sons overlap", pere, 0},
      {"no course", 999, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(MobilitesAutorisees(c.cours), c.attendu) << c.quoi;

  // Each case asks for a pair, splittable or not and a mobility. Asking for the pair a course
  // already has is refused too, as the first case shows.
  struct Changement {
    const char* quoi;
    uint32_t cours;
    bool fractionnable;
    M mobilite;
    bool attendu;
  } changements[] = {
      {"the current properties", variable, true, M::Determine, false},
      {"cumulable needs a variable place", fixe, false, M::Cumulable, false},
      {"cumulable with a variable place", fixe, true, M::Cumulable, true},
      {"a fixed place for a father", pere, false, M::Mobile, false},
      {"a cumulable course short of potential weeks", cumulableEtroit, true, M::Determine, false},
      {"a cumulable course with its weeks", cumulable, true, M::Determine, true},
      {"a plain course made mobile", fixe, false, M::Mobile, true},
  };
  for (const Changement& c : changements)
    EXPECT_EQ(ProprietesPlacementModifiables(c.cours, c.fractionnable, c.mobilite), c.attendu) << c.quoi;
  // The father was created with the mobile flag and superposable weeks, and it reads as Cumulable,
  // not Mobile.
  EXPECT_EQ(MobiliteCours(pere), M::Cumulable);
  EXPECT_TRUE(CoursEstFractionnable(variable));
}

}  // namespace
}  // namespace vt::essai
