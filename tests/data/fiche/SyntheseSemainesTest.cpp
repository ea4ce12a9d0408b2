/*
 * Checks how the weeks of one course are summed up, how such summaries are merged and withdrawn,
 * and when two of them count as different. The helpers fill course records by hand;
 * SyntheseSemainesCours turns a course, its father and the locked weeks into a summary, and the
 * merging test feeds such summaries to the merge and the removal. Expected numbers sit in tables
 * of cases filled by position, so the order of the fields in each Cas matters.
 */
#include "data/fiche/SyntheseSemaines.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TypeDomaineHebdomadaire SemainesSynthese(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}
using Plage = TypeDomaineHebdomadaire;

TypeCoursXi Cours(TypeParenteCours parente, bool mobile, TypeFractionnement f, TypeEtatCours etat, uint32_t n,
                  TypeDomaineHebdomadaire d, TypeDomaineHebdomadaire p) {
  // Value initialisation leaves the fields not set here at zero. The enumerations are stored as
  // bytes in the record, hence the casts.
  TypeCoursXi c{};
  c.parente = uint8_t(parente);
  c.coursMobile = mobile;
  c.fractionnement = uint8_t(f);
  c.etat = uint8_t(etat);
  c.nombreSemaines = n;
  c.domaineCours.semaines = d;
  c.domainePotentiel.semaines = p;
  return c;
}

TypeCoursPourSynthese Simple(bool mobile, TypeFractionnement f, TypeEtatCours etat, uint32_t n,
                             TypeDomaineHebdomadaire d, TypeDomaineHebdomadaire p) {
  TypeCoursPourSynthese c;
  // A simple course has no separate father, so the same record goes in both places.
  c.cours = c.pere = Cours(TypeParenteCours::CoursSimple, mobile, f, etat, n, d, p);
  return c;
}

const TypeDomaineHebdomadaire Verrou = SemainesSynthese({52});

TEST(SyntheseSemaines, OneCourse) {
  struct Cas {
    const char* nom;
    TypeCoursPourSynthese cours;
    // The rows below fill these by position. The table in MergingAndRemoving puts its bounds after
    // semainesMobile, so rows cannot be moved from one table to the other.
    uint32_t mobiles, avecSemaines, min, max, reference;
    int32_t semainesMobile;
    TypeDomaineHebdomadaire autorisees;
  };
  TypeCoursPourSynthese fils;
  fils.cours = Cours(TypeParenteCours::CoursFils, true, TypeFractionnement::SansSuperposition, TypeEtatCours::Pose, 2,
                     SemainesSynthese({3, 4}), Plage::Plage(1, 10));
  fils.pere = Cours(TypeParenteCours::CoursPere, true, TypeFractionnement::SansSuperposition, TypeEtatCours::Pose, 6,
                    SemainesSynthese({1, 2, 3, 4, 5, 6}), Plage::Plage(1, 10));
  TypeCoursPourSynthese filsSuperposable = fils;
  filsSuperposable.cours.fractionnement = uint8_t(TypeFractionnement::Superposable);
  // These 4 weeks are taken from the 999 expected for a superposable course, which gives the
  // maximum of 995 in the row "fils superposable".
  filsSuperposable.semainesAutresFils = 4;
  TypeCoursPourSynthese pere;
  pere.cours = pere.pere = fils.pere;
  // The two son counts feed the summary: 3 mobiles and 2 courses with weeks are expected, though a
  // single father is passed.
  pere.nombreFils = 3;
  pere.nombreFilsPoses = 2;
  // Only week 1 is common to the sons, so the father's other weeks, 2 to 6, become the differing
  // ones checked after the loop.
  pere.intersectionSemainesFils = SemainesSynthese({1});
  pere.intersectionPotentielFils = Plage::Plage(1, 10);
  // A fixed course has bounds 0 and 0, and -1 as its mobile week count. The unplaced mobile has a
  // maximum of 4, its potential weeks with 52 included. For the first son, 10 potential weeks less
  // the father's 6 plus its own 2 give 6, and the authorised weeks follow the same sum: 7 to 10,
  // with 3 and 4 added back.
  const Cas cas[] = {
      {"fixe", Simple(false, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 3, SemainesSynthese({1, 2}),
                      SemainesSynthese({1, 2, 3})),
       0, 1, 0, 0, 3, -1, Plage::Plage(1, 51)},
      {"mobile non pose", Simple(true, TypeFractionnement::SansSuperposition, TypeEtatCours::APoser, 3, DomaineVide,
                                 SemainesSynthese({1, 2, 3, 52})),
       1, 0, 1, 4, 3, 3, DomaineVide},
      {"mobile superposable", Simple(true, TypeFractionnement::Superposable, TypeEtatCours::Pose, 3, SemainesSynthese({1, 2}),
                                     SemainesSynthese({1, 2, 3, 52})),
       1, 1, 2, 999, 2, 3, SemainesSynthese({1, 2, 3})},
      // Another son: (P less the father's weeks) with its own, less the locked week.
      {"fils", fils, 1, 1, 2, 10 - 6 + 2, 6, 2, SemainesSynthese({3, 4, 7, 8, 9, 10})},
      {"fils superposable", filsSuperposable, 1, 1, 2, 995, 6, 2, Plage::Plage(1, 10)},
      {"pere", pere, 3, 2, 6, 6, 6, 6, DomaineVide},
  };
  for (const Cas& c : cas) {
    TypeSyntheseSemainesCours s = SyntheseSemainesCours(c.cours, Verrou);
    EXPECT_EQ(s.NombreMobiles, c.mobiles) << c.nom;
    EXPECT_EQ(s.NombreMobilesPourBornes, c.mobiles) << c.nom;
    EXPECT_EQ(s.NombreAvecSemaines, c.avecSemaines) << c.nom;
    EXPECT_EQ(s.NombreSemainesMin, c.min) << c.nom;
    EXPECT_EQ(s.NombreSemainesMax, c.max) << c.nom;
    EXPECT_EQ(s.NombreSemainesReference, c.reference) << c.nom;
    EXPECT_EQ(s.NombreSemainesMobile, c.semainesMobile) << c.nom;
    EXPECT_EQ(s.SemainesAutorisees, c.autorisees) << c.nom;
    // Two cases have week 52 among their potential weeks, so this would fail if the locked weeks
    // were not taken out.
    EXPECT_FALSE(s.SemainesLibres.Contient(52)) << c.nom;
  }
  TypeSyntheseSemainesCours s = SyntheseSemainesCours(pere, Verrou);
  EXPECT_EQ(s.SemainesCoursDifferentes, SemainesSynthese({2, 3, 4, 5, 6}));
  // Weeks 1 to 10 are potential weeks of the father and common to the sons, so nothing is left to
  // differ.
  EXPECT_TRUE(s.SemainesPotentiellesDifferentes.EstVide());
  // The son's potential weeks do not include 52, so taking out the locked week leaves them whole.
  EXPECT_EQ(SyntheseSemainesCours(fils, Verrou).SemainesPotentiellesHorsVerrouillage, Plage::Plage(1, 10));
}

TEST(SyntheseSemaines, MergingAndRemoving) {
  auto fixe = SyntheseSemainesCours(
      Simple(false, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 2, SemainesSynthese({1, 2}), SemainesSynthese({1, 2})),
      Verrou);
  auto mobile = SyntheseSemainesCours(Simple(true, TypeFractionnement::SansSuperposition, TypeEtatCours::Pose, 2,
                                             SemainesSynthese({2, 3}), SemainesSynthese({2, 3, 4, 5})),
                                      Verrou);
  // Not placed and without weeks: merging it raises the mobile count but not the count of courses
  // with weeks, and it adds no differing course weeks.
  auto mobileBis = SyntheseSemainesCours(Simple(true, TypeFractionnement::SansSuperposition, TypeEtatCours::APoser, 3,
                                                DomaineVide, SemainesSynthese({4, 5, 6})),
                                         Verrou);

  struct Cas {
    const char* nom;
    std::vector<TypeSyntheseSemainesCours> cours;
    uint32_t mobiles, avecSemaines;
    int32_t semainesMobile;
    uint32_t min, max;
    TypeDomaineHebdomadaire coursDifferentes, potentiellesDifferentes;
  };
  // Merged bounds are the larger minimum and the smaller maximum: 2 to 4 with 1 to 3 gives 2 to 3.
  // Differing weeks are those found on one side only, as {2, 3, 4, 5} against {4, 5, 6} gives {2,
  // 3, 6}. The mobile week count survives only when both sides agree; 2 against 3 gives -1.
  const Cas cas[] = {
      // A mobile course merged into a summary without mobiles brings all its
      // potential weeks as different ones.
      {"fixe puis mobile", {fixe, mobile}, 1, 2, -1, 2, 0, SemainesSynthese({1, 3}), SemainesSynthese({2, 3, 4, 5})},
      {"deux fixes", {fixe, fixe}, 0, 2, -1, 0, 0, DomaineVide, DomaineVide},
      {"deux mobiles", {mobile, mobileBis}, 2, 1, -1, 2, 3, DomaineVide, SemainesSynthese({2, 3, 6})},
      {"mobile seul", {mobile, mobile}, 2, 2, 2, 2, 4, DomaineVide, DomaineVide},
  };
  for (const Cas& c : cas) {
    TypeSyntheseSemainesCours s = c.cours[0];
    // Folds from left to right into a copy of the first summary, so the first course of a row is
    // the one merged into.
    for (size_t i = 1; i < c.cours.size(); ++i) FusionnerSyntheseSemainesCours(s, c.cours[i], false);
    EXPECT_EQ(s.NombreMobiles, c.mobiles) << c.nom;
    EXPECT_EQ(s.NombreAvecSemaines, c.avecSemaines) << c.nom;
    EXPECT_EQ(s.NombreSemainesMobile, c.semainesMobile) << c.nom;
    EXPECT_EQ(s.NombreSemainesMin, c.min) << c.nom;
    EXPECT_EQ(s.NombreSemainesMax, c.max) << c.nom;
    EXPECT_EQ(s.SemainesCoursDifferentes, c.coursDifferentes) << c.nom;
    EXPECT_EQ(s.SemainesPotentiellesDifferentes, c.potentiellesDifferentes) << c.nom;
  }

  TypeSyntheseSemainesCours s = fixe;
  FusionnerSyntheseSemainesCours(s, mobile, false);
  TypeSyntheseSemainesCours avant = s;
  RetirerSyntheseSemainesCours(s, mobile);
  // Removed a second time on purpose: the mobile count went from 1 to 0 and must stay there, as an
  // unsigned counter taken below 0 would wrap round. The count of courses with weeks goes 2, 1, 0.
  RetirerSyntheseSemainesCours(s, mobile);
  EXPECT_EQ(s.NombreMobiles, 0u);
  EXPECT_EQ(s.NombreAvecSemaines, 0u);
  // Removal leaves the week sets alone, since a merged set no longer tells which course brought
  // each week.
  EXPECT_EQ(s.SemainesCours, avant.SemainesCours);
  EXPECT_EQ(s.SemainesCoursDifferentes, avant.SemainesCoursDifferentes);
}

TEST(SyntheseSemaines, Comparison) {
  TypeSyntheseSemainesCours a, b;
  EXPECT_FALSE(SynthesesSemainesCoursDifferentes(a, b));
  b.NombreMobiles = 1;
  EXPECT_TRUE(SynthesesSemainesCoursDifferentes(a, b));
  // 3 mobiles against 1 is not in itself a difference, as the EXPECT_FALSE below shows; having
  // some or none is what counts. The difference found next comes from the free weeks.
  a.NombreMobiles = 3;
  a.SemainesLibres = SemainesSynthese({1});
  EXPECT_TRUE(SynthesesSemainesCoursDifferentes(a, b));
  b.SemainesLibres = SemainesSynthese({1});
  b.SemainesCours = SemainesSynthese({9});  // not compared without courses having weeks
  b.NombreSemainesReference = 7;
  EXPECT_FALSE(SynthesesSemainesCoursDifferentes(a, b));
  a.NombreMobilesPourBornes = b.NombreMobilesPourBornes = 1;
  // 2 against -1 matters here because both sides now have mobiles for the bounds and neither has
  // courses with weeks.
  a.NombreSemainesMobile = 2;
  b.NombreSemainesMobile = -1;
  EXPECT_TRUE(SynthesesSemainesCoursDifferentes(a, b));
  // With courses having weeks on both sides the week sets are compared, so they are made equal on
  // the next line. The mobile week counts, still 2 and -1, no longer make a difference.
  a.NombreAvecSemaines = b.NombreAvecSemaines = 1;
  a.SemainesCours = b.SemainesCours;
  EXPECT_FALSE(SynthesesSemainesCoursDifferentes(a, b));
}

}  // namespace
}  // namespace vt
