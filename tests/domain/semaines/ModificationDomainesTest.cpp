/*
 * Checks what becomes of a requested change to a course's weeks, potential weeks or number of
 * lessons: whether it is valid, refused, incoherent or without effect, and what its preview
 * announces. It also covers finding and repairing courses whose relations do not match their
 * weeks. Some checks get the course and its father directly from small builders; the others reach
 * their data through ports, sets of callbacks that a test installs first. An installed port stays
 * in force until replaced, so the tests put an empty one back when they finish. The preview tests
 * run on courses kept in memory, with a fake evaluator and a simulation that restores them.
 */
#include "domain/semaines/ModificationDomaines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using essai::Semaines;
using Plage = TypeDomaineHebdomadaire;

// The arguments d and p are the course weeks and the potential weeks. The number n is set
// independently of d, so a course can have lessons to place and no weeks yet.
TypeCoursXi Cours(TypeParenteCours parente, bool mobile, TypeFractionnement f, TypeEtatCours etat, uint32_t n,
                  TypeDomaineHebdomadaire d, TypeDomaineHebdomadaire p) {
  TypeCoursXi c{};
  c.ident = 1;
  c.parente = uint8_t(parente);
  c.coursMobile = mobile;
  c.fractionnement = uint8_t(f);
  c.etat = uint8_t(etat);
  c.nombreSemaines = n;
  c.domaineCours.semaines = d;
  c.domainePotentiel.semaines = p;
  return c;
}

// A mobile course placed in weeks 1 to 4 of potential weeks 1 to 10.
TypeCoursPourSynthese Mobile(TypeEtatCours etat = TypeEtatCours::Pose) {
  TypeCoursPourSynthese c;
  // A simple course has no separate father, so the same record stands in both fields. A case that
  // changes one by hand has to change the other as well.
  c.cours = c.pere = Cours(TypeParenteCours::CoursSimple, true, TypeFractionnement::SansSuperposition, etat, 4,
                           Plage::Plage(1, 4), Plage::Plage(1, 10));
  return c;
}

TypeCoursPourSynthese CoursNonPlace() {
  TypeCoursPourSynthese c = Mobile(TypeEtatCours::APoser);
  // Without course weeks the ten potential weeks are all free. Removing some of them is then
  // judged on how many remain, and not refused because the course occupies them.
  c.cours.domaineCours.semaines = c.pere.domaineCours.semaines = DomaineVide;
  return c;
}

// A son with 4 lessons in potential weeks 1 to 6; its father has 10 lessons
// over potential weeks 1 to 12.
TypeCoursPourSynthese Fils() {
  TypeCoursPourSynthese c;
  c.cours = Cours(TypeParenteCours::CoursFils, true, TypeFractionnement::SansSuperposition, TypeEtatCours::APoser, 4,
                  DomaineVide, Plage::Plage(1, 6));
  c.pere = Cours(TypeParenteCours::CoursPere, true, TypeFractionnement::SansSuperposition, TypeEtatCours::APoser, 10,
                 DomaineVide, Plage::Plage(1, 12));
  // The builder gives every course ident 1, so the father needs another one to be distinct from
  // its son.
  c.pere.ident = 2;
  return c;
}

// A change that asks for nothing, which the check answers with no effect or a refusal depending on
// the course's protection.
TypeParametresModificationDomaines Modification() { return {}; }

TEST(ModificationDomaines, AnswersOfTheCheck) {
  // Week 52 is locked in all the cases. It is outside the weeks of the courses built here, so it
  // only matters to the case that asks for it.
  const TypeDomaineHebdomadaire verrou = Semaines({52});
  struct Cas {
    const char* nom;
    TypeCoursPourSynthese cours;
    bool protege;
    TypeParametresModificationDomaines m;
    uint8_t attendu;
  };
  // Builds a change from a lambda that sets only the fields a case is about, leaving the others at
  // their initial values.
  auto m = [](auto&& remplir) {
    TypeParametresModificationDomaines p{};
    remplir(p);
    return p;
  };
  // Not mobile and not divisible, with course weeks equal to its potential weeks: an extra
  // potential week is refused for this course, while the mobile one accepts week 11.
  TypeCoursPourSynthese fixe;
  fixe.cours = fixe.pere = Cours(TypeParenteCours::CoursSimple, false, TypeFractionnement::NonFractionnable,
                                 TypeEtatCours::Pose, 2, Semaines({1, 2}), Semaines({1, 2}));
  // The mobile course has 4 lessons. Removing potential weeks 5-10 leaves 4 weeks, just enough;
  // removing 4-10 leaves 3, too few. Adding course weeks 5-10 to 1-4 gives 10, the number of
  // potential weeks, and is still valid. The son has 6 potential weeks: 7 lessons do not fit, 2
  // do, and losing week 6 leaves 5 weeks for its 4 lessons. Weeks already present, such as
  // potential weeks 2 and 3, change nothing.
  const Cas cas[] = {
      {"rien", Mobile(), false, Modification(), ModificationSansEffet},
      {"protege", Mobile(), true, Modification(), ModificationRefusee},
      {"impose verrouille", Mobile(TypeEtatCours::Impose), false,
       m([](auto& p) { p.AEtatsOuLeVerrouillageEstActifEnMono = 1 << uint8_t(TypeEtatCours::Impose); }),
       ModificationRefusee},
      {"potentiel deja la", Mobile(), false, m([](auto& p) { p.ADPAAjouter = Semaines({2, 3}); }),
       ModificationSansEffet},
      {"potentiel ajoute", Mobile(), false, m([](auto& p) { p.ADPAAjouter = Semaines({2, 11}); }), ModificationValide},
      {"potentiel verrouille", Mobile(), false, m([](auto& p) { p.ADPAAjouter = Semaines({52}); }),
       ModificationRefusee},
      {"potentiel d'un cours fixe", fixe, false, m([](auto& p) { p.ADPAAjouter = Semaines({5}); }),
       ModificationRefusee},
      {"toutes les semaines retirees", Mobile(), false, m([](auto& p) { p.ADCAEnlever = Plage::Plage(1, 10); }),
       ModificationIncoherente},
      {"semaines deplacees", Mobile(), false,
       m([](auto& p) {
         // Week 1 goes and week 5 comes, so the course keeps 4 weeks, now 2 to 5, all of them
         // potential weeks.
         p.ADCAEnlever = Semaines({1});
         p.ADCAAjouter = Semaines({5});
       }),
       ModificationValide},
      {"semaine hors potentiel", Mobile(), false, m([](auto& p) { p.ADCAAjouter = Semaines({11}); }),
       ModificationRefusee},
      // A mobile course may have as many weeks as its potential weeks.
      {"jusqu'au maximum", Mobile(), false, m([](auto& p) { p.ADCAAjouter = Plage::Plage(5, 10); }),
       ModificationValide},
      {"tout le potentiel retire", CoursNonPlace(), false, m([](auto& p) { p.ADPAEnlever = Plage::Plage(1, 10); }),
       ModificationIncoherente},
      {"potentiel juste assez", Mobile(), false, m([](auto& p) { p.ADPAEnlever = Plage::Plage(5, 10); }),
       ModificationValide},
      {"potentiel trop court", CoursNonPlace(), false, m([](auto& p) { p.ADPAEnlever = Plage::Plage(4, 10); }),
       ModificationIncoherente},
      // Weeks 1 to 4 hold the course: they are not free.
      {"potentiel sous le cours", Mobile(), false, m([](auto& p) { p.ADPAEnlever = Plage::Plage(3, 10); }),
       ModificationRefusee},
      {"fils trop de seances", Fils(), false, m([](auto& p) { p.ANouvNbSeances = 7; }), ModificationIncoherente},
      {"fils assez de semaines", Fils(), false, m([](auto& p) { p.ANouvNbSeances = 2; }), ModificationValide},
      {"fils potentiel retire", Fils(), false, m([](auto& p) { p.ADPAEnlever = Semaines({6}); }),
       ModificationValide},
  };
  for (const Cas& c : cas) {
    // The check takes the change by reference and may trim it, so each case works on a copy and
    // keeps its original for the comparison.
    TypeParametresModificationDomaines modification = c.m;
    EXPECT_EQ(VerifierModificationDomainesCours(c.cours, c.protege, verrou, modification, false), c.attendu) << c.nom;
    // The last argument was false, so the change must come back byte for byte, even where the
    // check had weeks to discard, as with potential weeks that were already there.
    EXPECT_EQ(std::memcmp(&modification, &c.m, sizeof modification), 0) << c.nom;
  }
}

TEST(ModificationDomaines, MobileGivenMoreWeeksThanItsMaximum) {
  // A superposable son is bounded by the lessons of its father's other sons:
  // 999 - 996 = 3 weeks.
  TypeCoursPourSynthese fils = Fils();
  fils.cours.fractionnement = uint8_t(TypeFractionnement::Superposable);
  fils.cours.etat = uint8_t(TypeEtatCours::Pose);
  fils.cours.domaineCours.semaines = Semaines({1});
  // The limit of 3 weeks must come from this number. The son's 6 potential weeks alone would allow
  // both of the changes tried below.
  fils.semainesAutresFils = 996;
  TypeParametresModificationDomaines m{};
  // Week 1 plus weeks 2 to 4 makes 4 weeks, one above the limit of 3.
  m.ADCAAjouter = Plage::Plage(2, 4);
  EXPECT_EQ(VerifierModificationDomainesCours(fils, false, DomaineVide, m, false), ModificationIncoherente);
  // Week 1 plus weeks 2 and 3 makes exactly 3, so the limit itself is allowed.
  m.ADCAAjouter = Plage::Plage(2, 3);
  EXPECT_EQ(VerifierModificationDomainesCours(fils, false, DomaineVide, m, false), ModificationValide);
}

TEST(ModificationDomaines, TrimmedChangeIsKeptOnlyWhenAsked) {
  TypeParametresModificationDomaines m{};
  m.ADPAAjouter = Semaines({2, 3});
  m.ADCAAjouter = Semaines({4, 5});
  // With true the trimmed change is written back. Potential weeks 2 and 3 are already among 1 to
  // 10, so nothing remains of them; week 4 is already a course week, so only week 5 is left to
  // add.
  EXPECT_EQ(VerifierModificationDomainesCours(Mobile(), false, DomaineVide, m, true), ModificationValide);
  EXPECT_TRUE(m.ADPAAjouter.EstVide());
  EXPECT_EQ(m.ADCAAjouter, Semaines({5}));
}

TEST(ModificationDomaines, CheckThatThrowsLeavesChangeAndCourseAsTheyWere) {
  TypeCoursPourSynthese courant = Mobile();
  const TypeCoursPourSynthese avant = courant;
  TypePortModificationDomaines port;
  // The callback hands out a copy of courant, and the comparisons below make sure that nothing of
  // the check finds its way back into the original.
  port.CoursCourant = [&](TypeCoursPourSynthese& c) {
    c = courant;
    return true;
  };
  port.CoursCourantProtege = [] { return false; };
  // The failure comes from one of the reads the check depends on, so the exception has to pass
  // through it without leaving a half-trimmed change.
  port.SemainesVerrouillees = []() -> TypeDomaineHebdomadaire { throw std::runtime_error("lecture"); };
  InstallerPortModificationDomaines(port);
  TypeParametresModificationDomaines m{};
  m.ADCAEnlever = Semaines({1});
  const TypeParametresModificationDomaines mAvant = m;
  EXPECT_THROW(VerifierModificationDomaines(m, false), std::runtime_error);
  EXPECT_EQ(std::memcmp(&m, &mAvant, sizeof m), 0);
  EXPECT_EQ(std::memcmp(&courant, &avant, sizeof courant), 0);

  // With the locked weeks readable again the same change is valid. The course still must not move,
  // since the check only answers and does not apply anything.
  port.SemainesVerrouillees = [] { return DomaineVide; };
  InstallerPortModificationDomaines(port);
  EXPECT_EQ(VerifierModificationDomaines(m, true), ModificationValide);
  EXPECT_EQ(std::memcmp(&courant, &avant, sizeof courant), 0);
  // With an empty port there is no current course to read, and the check answers with a refusal
  // instead of calling a callback that is not set.
  InstallerPortModificationDomaines({});
  EXPECT_EQ(VerifierModificationDomaines(m, false), ModificationRefusee);
}

TEST(ModificationDomaines, SeveralResourcesInAWeek) {
  using G = TypeGenreRessource;
  struct Cas {
    const char* nom;
    std::vector<TypeRelationSemaines> relations;
    bool attendu;
  };
  // Two relations count together when they share a week and are of the same kind, classes and
  // options being taken as one kind. A teacher and a room in week 3 are no conflict, and week 40
  // is ignored because only weeks 1 to 10 are examined.
  const Cas cas[] = {
      {"deux professeurs", {{G::Professeur, Semaines({1, 2})}, {G::Professeur, Semaines({2})}}, true},
      {"professeurs en semaines distinctes", {{G::Professeur, Semaines({1})}, {G::Professeur, Semaines({2})}}, false},
      {"classe et option", {{G::Classe, Semaines({3})}, {G::Option, Semaines({3})}}, true},
      {"professeur et salle", {{G::Professeur, Semaines({3})}, {G::Salle, Semaines({3})}}, false},
      {"hors des semaines", {{G::Professeur, Semaines({40})}, {G::Professeur, Semaines({40})}}, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RessourcesMultiplesParSemaine(c.relations, Plage::Plage(1, 10)), c.attendu) << c.nom;
}

TEST(ModificationDomaines, IncoherentRelations) {
  // Each row gives the course number, whether it is a father, the weeks its relations should cover
  // and the weeks they do cover.
  const std::vector<TypeCoursRelations> cours = {
      {1, false, Plage::Plage(1, 10), Plage::Plage(1, 10)},
      {2, false, Plage::Plage(1, 10), Plage::Plage(1, 12)},   // more weeks than expected
      {3, false, Plage::Plage(1, 10), Plage::Plage(1, 8)},    // weeks 9 and 10 uncovered
      {4, false, Plage::Plage(1, 10), Plage::Plage(1, 9)},    // only week 10, locked
      {5, true, Plage::Plage(1, 10), DomaineVide},            // fathers have no relations of their own
  };
  EXPECT_EQ(CoursRelationsIncoherentes(cours, Semaines({10}), false), (std::set<uint32_t>{2, 3, 4}));
  // With true only missing weeks that are not locked count. Course 2, which merely has weeks 11
  // and 12 in excess, and course 4, which lacks only locked week 10, drop out; course 3 stays
  // because of week 9.
  EXPECT_EQ(CoursRelationsIncoherentes(cours, Semaines({10}), true), (std::set<uint32_t>{3}));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A course placed at place 2 in weeks 1 to 4; the fake solver finds place 2
// taken in week 5 and under a course unavailability in week 6; week 6 is a
// public holiday there.
struct ApercuEssai : ::testing::Test {
  // Stands for the course table: the placement callbacks read and write it by number, and the
  // simulation saves and restores it.
  std::map<uint32_t, TypeCoursXi> cours;
  // These counters lie outside the saved map, so they survive the restoration and show how much
  // work a preview really did.
  int evaluations = 0, simulations = 0;

  void SetUp() override {
    TypeCoursXi c{};
    c.parente = uint8_t(TypeParenteCours::CoursSimple);
    c.coursMobile = 1;
    c.fractionnement = uint8_t(TypeFractionnement::SansSuperposition);
    c.etat = uint8_t(TypeEtatCours::Pose);
    c.nombreSemaines = 4;
    c.domaineCours.semaines = Plage::Plage(1, 4);
    c.domainePotentiel.semaines = Plage::Plage(1, 10);
    c.place = 2;
    cours[1] = c;
    c.etat = uint8_t(TypeEtatCours::APoser);
    // Eight places are declared below, so 8 is no real place: here it goes with a course that is
    // not placed.
    c.place = 8;
    cours[2] = c;

    TypePortPlacement placement;
    placement.Lire = [this](uint32_t n, TypeCoursXi& x) {
      // The presence test comes first because indexing the map with an unknown number would add an
      // empty course.
      if (!cours.count(n)) return false;
      x = cours[n];
      return true;
    };
    placement.Ecrire = [this](uint32_t n, const TypeCoursXi& x) { cours[n] = x; };
    placement.NombrePlaces = [] { return 8u; };
    InstallerPortPlacement(placement);
    TypePortEvaluateur evaluateur;
    evaluateur.RemplirValeursEtDiagnostics = [this](uint32_t, const TypeDomaineHebdomadaire& s, int32_t, bool,
                                                    TValPlaces* v, TDiagnostics* d) {
      ++evaluations;
      TValPlaces tampon(8);
      // The caller may want only the diagnostics and pass no value table. The local table then
      // takes the values, and it is declared outside the condition so that it lives through both
      // calls below.
      if (!v) v = &tampon;
      // Only the weeks asked for can carry a symptom. For weeks 5 and 6 this call reports week 5
      // as taken and the next reports week 6 as unavailable; for weeks 1 to 4 both sets are empty.
      v->AjouterSymptome(2, TypeDomaineHebdomadaire::DepuisEntier64(s.Semaines() & Semaines({5}).Semaines()), 0, 0, d,
                         false, DOccupe);
      v->AjouterSymptome(2, TypeDomaineHebdomadaire::DepuisEntier64(s.Semaines() & Semaines({6}).Semaines()), 0, 0, d,
                         false, DIndispoCours);
    };
    InstallerPortEvaluateur(evaluateur);
    TypePortImpactModification impact;
    impact.JoursFeries = [](uint32_t place, const TypeDomaineHebdomadaire& s) {
      return place == 2 ? TypeDomaineHebdomadaire::DepuisEntier64(s.Semaines() & Semaines({6}).Semaines()) : DomaineVide;
    };
    // A transaction that is always cancelled: the courses come back as they were.
    impact.Simuler = [this](uint32_t n, const TypeParametresModificationDomaines&,
                            const std::function<void(uint32_t)>& simulation) {
      ++simulations;
      // The whole map is copied before the simulation and put back after it, so whatever the
      // simulation writes to the courses disappears.
      auto sauvegarde = cours;
      simulation(n);
      cours = sauvegarde;
    };
    InstallerPortImpactModification(impact);
    RemplacerDiagnosticsCourants(8);
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they have to be removed before it is destroyed, or a
    // later call would reach a dead object.
    InstallerPortPlacement({});
    InstallerPortEvaluateur({});
    InstallerPortImpactModification({});
    RemplacerDiagnosticsCourants(0);
  }
};

TEST_F(ApercuEssai, PreviewOfACourseNotPlacedComputesNothing) {
  TypeParametresModificationDomaines m{};
  m.APlaceFutur = 8;
  m.ADCAAjouter = Semaines({5});
  // One added week gives the answer for a single unplaced lesson, and two added weeks below give
  // the plural one.
  EXPECT_EQ(ImpactModificationDomaines(2, m), ImpactUneSeanceNonPlacee);
  m.ADCAAjouter = Semaines({5, 6});
  EXPECT_EQ(ImpactModificationDomaines(2, m), ImpactSeancesNonPlacees);
  // The lessons of a course that is not placed are unplaced wherever they go, so the evaluator is
  // not consulted.
  EXPECT_EQ(evaluations, 0);
}

TEST_F(ApercuEssai, PreviewOfAPlacedCourse) {
  TypeParametresModificationDomaines m{};
  m.APlaceFutur = 8;  // its own place
  m.ADCAAjouter = Semaines({5, 6});
  // The holiday counts as taken: both lessons left unplaced, nothing simulated.
  EXPECT_EQ(ImpactModificationDomaines(1, m), ImpactSeancesNonPlacees);
  EXPECT_EQ(simulations, 0);
  // Allowing public holidays frees week 6, while week 5 is still taken. One lesson therefore stays
  // unplaced and the other is placed on a holiday, which is now worth one simulation.
  m.APlacementSurJourFerie = true;
  EXPECT_EQ(ImpactModificationDomaines(1, m),
            ImpactUneSeanceNonPlacee | ImpactUneSeanceFeriee | ImpactUneSeancePlacee | ImpactContrainteSecondaire);
  EXPECT_EQ(simulations, 1);
  // The simulation worked on the course itself, so its state and weeks are checked to be those it
  // had before the preview.
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::Pose);
  EXPECT_EQ(cours[1].domaineCours.semaines, Plage::Plage(1, 4));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(ModificationDomaines, RepairOfRelations) {
  // Course 1, mobile, misses week 5 for its teacher 7; course 2 has two
  // teachers sharing week 1 and is left alone; course 3 is not mobile.
  std::map<uint32_t, TypeCoursXi> cours;
  auto ajouter = [&](uint32_t n, bool mobile) {
    TypeCoursXi c{};
    c.parente = uint8_t(TypeParenteCours::CoursSimple);
    c.coursMobile = mobile;
    c.domainePotentiel.semaines = Plage::Plage(1, 5);
    cours[n] = c;
  };
  ajouter(1, true);
  ajouter(2, true);
  ajouter(3, false);
  std::vector<std::tuple<uint32_t, uint32_t, TypeDomaineHebdomadaire>> appels;
  TypePortRelationsIncoherentes port;
  // All three courses are described with the same gap, weeks 1 to 4 covered out of 1 to 5, so that
  // only their mobility and their teachers can set them apart in the repair.
  port.Cours = [] {
    return std::vector<TypeCoursRelations>{{1, false, Plage::Plage(1, 5), Plage::Plage(1, 4)},
                                           {2, false, Plage::Plage(1, 5), Plage::Plage(1, 4)},
                                           {3, false, Plage::Plage(1, 5), Plage::Plage(1, 4)}};
  };
  port.Lire = [&](uint32_t n, TypeCoursXi& x) {
    x = cours[n];
    return true;
  };
  port.Relations = [](uint32_t n) {
    if (n == 2)
      return std::vector<TypeRelationSemaines>{{TypeGenreRessource::Professeur, Semaines({1})},
                                               {TypeGenreRessource::Professeur, Semaines({1})}};
    return std::vector<TypeRelationSemaines>{{TypeGenreRessource::Professeur, Plage::Plage(1, 4)}};
  };
  port.Ressources = [](uint32_t) {
    return std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>{{7, Plage::Plage(1, 4)}};
  };
  // The call is only noted, not applied, so the test sees exactly what the repair asks for.
  port.AjouterSemaines = [&](uint32_t r, uint32_t c, const TypeDomaineHebdomadaire& s) { appels.emplace_back(r, c, s); };
  InstallerPortRelationsCoursIncoherentes(port);
  // The search lists all three courses, since each lacks week 5. Leaving courses 2 and 3 alone is
  // decided later, by the repair.
  EXPECT_EQ(CoursRelationsIncoherentes(false), (std::set<uint32_t>{1, 2, 3}));
  ReparerRelationsCours();
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(std::get<0>(appels[0]), 7u);
  EXPECT_EQ(std::get<1>(appels[0]), 1u);
  // The repair passes the full set of weeks 1 to 5, not just the missing week 5.
  EXPECT_EQ(std::get<2>(appels[0]), Plage::Plage(1, 5));
  InstallerPortRelationsCoursIncoherentes({});
}

}  // namespace
}  // namespace vt
