/*
 * Runs the best-place search and the check that judges its result against courses held in maps,
 * with the database, the evaluation and the solver replaced by lambdas. The fixture installs both
 * ports before a test and empty ones after it, so MeilleurePlace reads whatever the test has added
 * to the maps. The fake evaluation counts its calls and the fake search keeps the request it
 * received, which lets the tests check what was asked of the solver as well as what came back. The
 * check on a result needs no search: its test fills the result by hand and lets the function read
 * the course record.
 */
#include "domain/placement/MeilleurePlace.h"

#include <gtest/gtest.h>

#include <map>

#include "domain/placement/Placement.h"

namespace vt {
namespace {

// Inclure changes the set in place, so its return value is dropped here.
TypeDomaineHebdomadaire SemainesMeilleurePlace(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}
using Plage = TypeDomaineHebdomadaire;
// Places run from 0 to 3. The value 4 itself stands for "no place", both in the records of
// unplaced courses and in a result where nothing was found.
constexpr uint32_t NombrePlacesEssai = 4;

// Courses in memory and a fake solver: the evaluation makes place 0
// impossible in every week; the search answers place 2 with the first weeks
// required.
struct EvaluateurEssai : ::testing::Test {
  std::map<uint32_t, TypeCoursXi> cours;
  // Sons by father number. The parente field of a record does not link anything by itself; a
  // father's sons are found through this map.
  std::map<uint32_t, std::vector<uint32_t>> fils;
  int evaluations = 0;
  // Copy of the last request given to the search, kept even when the search then refuses it.
  TypeRechercheMeilleurePlace derniere;

  // Writes a record under number n, replacing one already there. The returned reference stays
  // valid while other courses are added, because std::map does not move its elements.
  TypeCoursXi& Ajouter(uint32_t n, TypeParenteCours parente, bool mobile, TypeFractionnement f, TypeEtatCours etat,
                       uint32_t semaines, TypeDomaineHebdomadaire d, TypeDomaineHebdomadaire p, uint32_t place) {
    TypeCoursXi c{};
    c.parente = uint8_t(parente);
    c.coursMobile = mobile;
    c.fractionnement = uint8_t(f);
    c.etat = uint8_t(etat);
    c.nombreSemaines = semaines;
    c.domaineCours.semaines = d;
    c.domainePotentiel.semaines = p;
    c.place = place;
    return cours[n] = c;
  }

  void SetUp() override {
    TypePortPlacement port;
    port.Lire = [this](uint32_t n, TypeCoursXi& x) {
      // Tested first because cours[n] would create an empty course for an unknown number.
      if (!cours.count(n)) return false;
      x = cours[n];
      return true;
    };
    port.Fils = [this](uint32_t n) { return fils[n]; };
    port.NombrePlaces = [] { return NombrePlacesEssai; };
    InstallerPortPlacement(port);
    TypePortEvaluateur evaluateur;
    evaluateur.RemplirValeursEtDiagnostics = [this](uint32_t, const TypeDomaineHebdomadaire& s, int32_t, bool,
                                                    TValPlaces* v, TDiagnostics* d) {
      // Counted before the null test, so a call without a value table still counts.
      ++evaluations;
      if (v) v->AjouterSymptome(0, s, 0, 0, d, false, DOccupe);
    };
    // Fills place and s only on success; on a refusal they keep what the caller put there.
    evaluateur.Chercher = [this](TypeRechercheMeilleurePlace& q, uint32_t& place, TypeDomaineHebdomadaire& s) {
      derniere = q;
      if (q.semainesRequises == 0) return false;
      place = 2;
      // With weeks 2 to 4 allowed and two required, this answers weeks 2 and 3.
      s = PremieresSemaines(q.semaines, q.semainesRequises);
      return true;
    };
    InstallerPortEvaluateur(evaluateur);
  }
  void TearDown() override {
    // The installed lambdas hold a pointer to this fixture, which is destroyed after the test, so
    // they must not stay in the ports.
    InstallerPortPlacement({});
    InstallerPortEvaluateur({});
  }
};

TEST_F(EvaluateurEssai, WeeksOutsideThePotentialAreNotEvaluated) {
  Ajouter(1, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 2,
          DomaineVide, Plage::Plage(1, 4), NombrePlacesEssai);
  TValPlaces valeurs(NombrePlacesEssai);
  TDiagnostics diagnostics(NombrePlacesEssai);
  TypeMeilleurePlace r;
  // Week 10 shares nothing with the potential weeks 1 to 4, so the call ends before any evaluation
  // and the result carries the place count as its place.
  MeilleurePlace(1, SemainesMeilleurePlace({10}), &valeurs, r, 0, 0, false, false, true, &diagnostics);
  EXPECT_EQ(r.cours, 1u);
  EXPECT_EQ(r.place, NombrePlacesEssai);
  EXPECT_FALSE(r.trouve);
  EXPECT_EQ(evaluations, 0);
}

TEST_F(EvaluateurEssai, BestPlaceFillsValuesAndDiagnostics) {
  Ajouter(1, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 2,
          DomaineVide, Plage::Plage(1, 4), NombrePlacesEssai);
  TValPlaces valeurs(NombrePlacesEssai);
  TDiagnostics diagnostics(NombrePlacesEssai);
  TypeMeilleurePlace r;
  // Weeks 2 to 10 asked and 1 to 4 potential leave 2 to 4 for the search; the course needs two
  // weeks, hence 2 and 3 in the result.
  MeilleurePlace(1, Plage::Plage(2, 10), &valeurs, r, 0, 0, false, false, true, &diagnostics);
  EXPECT_TRUE(r.trouve);
  EXPECT_EQ(r.place, 2u);
  EXPECT_EQ(r.semaines, SemainesMeilleurePlace({2, 3}));
  EXPECT_TRUE(r.toutesSemainesTrouvees);
  EXPECT_TRUE(r.meilleureQueMaintenant);
  EXPECT_EQ(derniere.semainesRequises, 2u);
  EXPECT_EQ(derniere.semaines, Plage::Plage(2, 4));
  // The call with a search evaluates twice; the later one without a search adds one, which gives
  // 3.
  EXPECT_EQ(evaluations, 2);
  EXPECT_FALSE(valeurs.EstPossible(0));
  EXPECT_TRUE(valeurs.EstPossible(1));
  // The occupied weeks are limited to those evaluated, 2 to 4, while the potential weeks are
  // reported whole.
  EXPECT_EQ(diagnostics.SemainesOccupees(0, 0), Plage::Plage(2, 4));
  EXPECT_EQ(diagnostics.SemainesPotentielles, Plage::Plage(1, 4));

  // Without a search only the values and diagnostics are filled.
  MeilleurePlace(1, Plage::Plage(2, 10), &valeurs, r, 0, 0, false, false, false, &diagnostics);
  EXPECT_FALSE(r.trouve);
  EXPECT_EQ(evaluations, 3);
}

TEST_F(EvaluateurEssai, FatherLeavesOutItsFixedSons) {
  Ajouter(9, TypeParenteCours::CoursPere, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 4,
          DomaineVide, Plage::Plage(1, 6), NombrePlacesEssai);
  Ajouter(10, TypeParenteCours::CoursFils, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Impose, 2,
          SemainesMeilleurePlace({1, 2}), Plage::Plage(1, 6), 1);
  Ajouter(11, TypeParenteCours::CoursFils, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 2,
          DomaineVide, Plage::Plage(1, 6), NombrePlacesEssai);
  fils[9] = {10, 11};
  TypeMeilleurePlace r;
  // The father has four weeks and son 10 holds weeks 1 and 2, so two weeks remain to be found,
  // among 3 to 6.
  MeilleurePlace(9, Plage::Plage(1, 6), nullptr, r, 0, 0, false, false, true, nullptr);
  EXPECT_EQ(derniere.semainesRequises, 2u);
  EXPECT_EQ(derniere.semaines, Plage::Plage(3, 6));
  // The imposed son lies outside the weeks left: its place is not counted.
  EXPECT_TRUE(derniere.placesOccupees.empty());
  EXPECT_FALSE(r.rienAPlacer);
  cours[11].nombreSemaines = 2;
  // Son 10 is imposed and son 11 now cannot be evaluated, so no son is left to place and the
  // result says so instead of reporting a failed search.
  cours[11].compactabilite = uint8_t(TypeCompactabilite::NonEvaluable);
  MeilleurePlace(9, Plage::Plage(1, 6), nullptr, r, 0, 0, false, false, true, nullptr);
  EXPECT_TRUE(r.rienAPlacer);
  EXPECT_FALSE(r.trouve);
}

TEST_F(EvaluateurEssai, SatisfyingBestPlace) {
  // Three courses of three weeks that differ in what the check looks at: 1 is fixed, 2 is mobile,
  // 3 can be split.
  Ajouter(1, TypeParenteCours::CoursSimple, false, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 3,
          Plage::Plage(1, 3), Plage::Plage(1, 3), NombrePlacesEssai);
  Ajouter(2, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 3,
          DomaineVide, Plage::Plage(1, 6), NombrePlacesEssai);
  Ajouter(3, TypeParenteCours::CoursSimple, true, TypeFractionnement::Superposable, TypeEtatCours::APoser, 3,
          DomaineVide, Plage::Plage(1, 6), NombrePlacesEssai);
  struct Cas {
    const char* nom;
    uint32_t cours;
    bool trouve, toutes;
    TypeDomaineHebdomadaire trouvees, semaines;
    bool strict, attendu;
  };
  // A result that was not found fails. All weeks found, or some weeks of a splittable course, is
  // enough without the strict flag. With it, a fixed course passes when the weeks found equal
  // those asked, and the mobile course passes over weeks 1 to 5 with two weeks but not with one.
  const Cas cas[] = {
      {"non trouve", 1, false, false, SemainesMeilleurePlace({1}), Plage::Plage(1, 3), true, false},
      {"toutes", 1, true, true, Plage::Plage(1, 3), Plage::Plage(1, 3), false, true},
      {"fractionnable", 3, true, false, SemainesMeilleurePlace({1}), Plage::Plage(1, 6), false, true},
      {"partiel non strict", 1, true, false, SemainesMeilleurePlace({1, 2}), Plage::Plage(1, 2), false, false},
      {"fixe strict egal", 1, true, false, SemainesMeilleurePlace({1, 2}), Plage::Plage(1, 2), true, true},
      {"mobile strict assez", 2, true, false, SemainesMeilleurePlace({1, 2}), Plage::Plage(1, 5), true, true},
      {"mobile strict trop peu", 2, true, false, SemainesMeilleurePlace({1}), Plage::Plage(1, 5), true, false},
  };
  for (const Cas& c : cas) {
    TypeMeilleurePlace r;
    r.cours = c.cours;
    r.trouve = c.trouve;
    r.toutesSemainesTrouvees = c.toutes;
    r.semaines = c.trouvees;
    EXPECT_EQ(MeilleurePlaceSatisfaisante(r, c.semaines, c.strict), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace vt
