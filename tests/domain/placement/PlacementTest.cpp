/*
 * Checks how a placement is written and what it changes around it: splitting, unplacing of
 * obstructing courses, the father's state, the moved mark and the refresh of derived fields. The
 * fixture puts an in-memory course table behind the placement port; PlacerEtEcrire and
 * DeposerCours read and write it through lambdas, and the tests then compare the records. Some
 * lambdas also note their calls, for effects that leave no trace in a record. The service mode,
 * the reset option and the list of courses to re-examine are global and outlive a call, so the
 * fixture resets them around each test. Two tests do without the fixture, as they check functions
 * that work on their arguments alone.
 */
#include "domain/placement/Placement.h"

#include <gtest/gtest.h>

#include <map>

namespace vt {
namespace {

TypeDomaineHebdomadaire SemainesPlacement(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}
using Plage = TypeDomaineHebdomadaire;
// Serves both as the number of places and as the place of an unplaced course, so it must stay
// above the places used in the tests.
constexpr uint32_t NonPlace = 100;

// A course table in memory: courses by number, fathers, and a split that
// makes course 50 (inside, the placed weeks) and 51 (outside) of father 90
// for a course that can be split.
struct TableEssai : ::testing::Test {
  std::map<uint32_t, TypeCoursXi> cours;
  // Father by son. Both port directions, Pere and Fils, are answered from this one map.
  std::map<uint32_t, uint32_t> peres;
  // Answer given to every question about obstructing courses, whatever the course, place or weeks.
  // Left empty, nothing obstructs.
  TypeCoursGenants genants;
  std::vector<uint32_t> compactes;
  int fractionnements = 0;
  // Counts the writes made through EcrireDirect. They land in the same map as the ordinary ones,
  // so the count is the only way to tell them apart.
  int directs = 0;
  std::vector<uint32_t> tries;

  // Places the course at 3 when its state counts as placed, at NonPlace otherwise, so that state
  // and place agree from the start. The reference points into the map and remains valid when more
  // courses are added.
  TypeCoursXi& Ajouter(uint32_t n, TypeParenteCours parente, bool mobile, TypeFractionnement f, TypeEtatCours etat,
                       uint32_t semaines, TypeDomaineHebdomadaire d, TypeDomaineHebdomadaire p) {
    TypeCoursXi c{};
    c.ident = n;
    c.parente = uint8_t(parente);
    c.coursMobile = mobile;
    c.fractionnement = uint8_t(f);
    c.etat = uint8_t(etat);
    c.nombreSemaines = semaines;
    c.domaineCours.semaines = d;
    c.domainePotentiel.semaines = p;
    c.place = EstEtatPlace(etat) ? 3 : NonPlace;
    return cours[n] = c;
  }

  void SetUp() override {
    TypePortPlacement port;
    port.Lire = [this](uint32_t n, TypeCoursXi& x) {
      // Uses find because cours[n] would add an empty course when the number is unknown.
      auto it = cours.find(n);
      if (it == cours.end()) return false;
      x = it->second;
      return true;
    };
    port.Ecrire = [this](uint32_t n, const TypeCoursXi& x) { cours[n] = x; };
    // 0 means no father. The count test keeps peres[n] from adding a son with father 0.
    port.Pere = [this](uint32_t n) { return peres.count(n) ? peres[n] : 0u; };
    port.Fils = [this](uint32_t p) {
      // The map is ordered, so sons come out by increasing number. The father test relies on this:
      // son 10 is served before son 11.
      std::vector<uint32_t> fils;
      for (auto [f, pere] : peres)
        if (pere == p) fils.push_back(f);
      return fils;
    };
    port.Fractionner = [this](uint32_t n, const TypeDomaineHebdomadaire& s, uint32_t) -> std::pair<uint32_t, uint32_t> {
      TypeCoursXi c = cours[n];
      // A split needs some week of the course outside s. For weeks 1 to 4 and s = 1, 2, weeks 3
      // and 4 remain and the split goes ahead.
      uint64_t tout = c.domaineCours.semaines.Semaines() | c.domainePotentiel.semaines.Semaines();
      // The service refuses a course that cannot be split, or nothing to split off.
      if (TypeFractionnement(c.fractionnement) == TypeFractionnement::NonFractionnable || (tout & ~s.Semaines()) == 0)
        return {0, 0};
      ++fractionnements;
      // Both halves start as copies of the course. The inner one is then cut down to the requested
      // weeks, while the record of the split course itself is left as it was. The numbers are
      // fixed, so a second split in one test would overwrite the first.
      TypeCoursXi dedans = c, dehors = c;
      dedans.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(c.domaineCours.semaines.Semaines() & s.Semaines());
      dedans.parente = dehors.parente = uint8_t(TypeParenteCours::CoursFils);
      cours[50] = dedans;
      cours[51] = dehors;
      peres[50] = peres[51] = 90;
      return {50, 51};
    };
    port.Compacter = [this](uint32_t n) {
      compactes.push_back(n);
      return n;
    };
    port.CoursGenants = [this](uint32_t, uint32_t, const TypeDomaineHebdomadaire&) { return genants; };
    // Week 52 is locked throughout.
    port.SemainesVerrouillees = [] { return SemainesPlacement({52}); };
    port.NombrePlaces = [] { return NonPlace; };
    // An offset of 1000 makes the courses reached through resources easy to recognise: course 1
    // yields 1001, a number with no record.
    port.CoursDesRessources = [](uint32_t n, const TypeDomaineHebdomadaire&) { return std::vector<uint32_t>{n + 1000}; };
    port.EcrireDirect = [this](uint32_t n, const TypeCoursXi& x) {
      cours[n] = x;
      ++directs;
    };
    port.TousLesCours = [this] {
      std::vector<uint32_t> tous;
      for (const auto& [n, c] : cours) tous.push_back(n);
      return tous;
    };
    // Visible on the processed weeks: the course has week 1.
    port.VisibleSurPeriode = [](const TypeCoursXi& x) {
      const TypeDomaineHebdomadaire d = x.domaineCours.semaines;
      return d.Contient(1);
    };
    port.CalculerClesTri = [this](uint32_t n) { tries.push_back(n); };
    port.MarquerFamilleExtraite = [this](uint32_t n) { cours[n].extraction = 1; };
    InstallerPortPlacement(port);
    // The list is shared by all tests, and an entry left by an earlier one would break the exact
    // comparisons made on it.
    ViderCoursAReexaminer();
    ModeServicePlacement = false;
  }
  // The lambdas capture this fixture and must not outlive it. The reset option is cleared as well,
  // in case a test stopped before a placement consumed it.
  void TearDown() override {
    InstallerPortPlacement({});
    ModeServicePlacement = false;
    ReinitialiserFamilleCoursDeplaces = false;
  }
};

// The cases fix an order of precedence: EnEchec wins over APoser, then Pose, then Impose, then
// NonPlacable, which is also the answer for a father without sons.
TEST(Placement, DominantStateOfSons) {
  using E = TypeEtatCours;
  struct Cas {
    std::vector<E> fils;
    E attendu;
  };
  const Cas cas[] = {
      {{}, E::NonPlacable},
      {{E::Pose, E::APoser}, E::APoser},
      {{E::Pose, E::APoser, E::EnEchec}, E::EnEchec},
      {{E::Impose, E::Pose}, E::Pose},
      {{E::NonPlacable, E::Impose}, E::Impose},
  };
  for (const Cas& c : cas) EXPECT_EQ(EtatDominant(c.fils), c.attendu);
  EXPECT_EQ(PremieresSemaines(SemainesPlacement({3, 5, 8, 9}), 2), SemainesPlacement({3, 5}));
  // When fewer weeks exist than are asked for, the ones there are returned.
  EXPECT_EQ(PremieresSemaines(SemainesPlacement({3}), 4), SemainesPlacement({3}));
}

TEST_F(TableEssai, PlacingKeepsTheFirstWeeksOfTheCourse) {
  Ajouter(1, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 3,
          DomaineVide, Plage::Plage(1, 5));
  // Weeks 1 to 5 are offered but the course has three weeks to give, so it keeps 1 to 3. Nothing
  // is split for that.
  TypeResultatPlacement r = PlacerEtEcrire(1, TypeEtatCours::Pose, 7, Plage::Plage(1, 5), 0, DomainePlein, false);
  EXPECT_EQ(cours[1].domaineCours.semaines, SemainesPlacement({1, 2, 3}));
  EXPECT_EQ(cours[1].place, 7u);
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::Pose);
  EXPECT_EQ(r.coursResultat, 1u);
  EXPECT_EQ(r.coursReference, 1u);
  EXPECT_EQ(fractionnements, 0);
  // The courses of the resources are listed for re-examination, not the placed course itself.
  EXPECT_EQ(CoursAReexaminer(), std::set<uint32_t>{1001});
  // The course service's placements leave nothing to re-examine.
  ViderCoursAReexaminer();
  ModeServicePlacement = true;
  PlacerEtEcrire(1, TypeEtatCours::APoser, NonPlace, Plage::Plage(1, 5), 0, DomainePlein, false);
  EXPECT_TRUE(CoursAReexaminer().empty());
}

TEST_F(TableEssai, PlacingSomeWeeksSplitsFirst) {
  // A fixed course of four weeks that can be split. Placing it in two of them first makes courses
  // 50 and 51, and the placement is then written to 50.
  Ajouter(1, TypeParenteCours::CoursSimple, false, TypeFractionnement::SansSuperposition, TypeEtatCours::APoser, 4,
          Plage::Plage(1, 4), Plage::Plage(1, 4));
  TypeResultatPlacement r =
      PlacerEtEcrire(1, TypeEtatCours::Pose, 7, SemainesPlacement({1, 2}), 0, DomainePlein, false);
  EXPECT_EQ(r.coursDansFractionnement, 50u);
  EXPECT_EQ(r.coursHorsFractionnement, 51u);
  // The reference is the father of the two halves, whereas the result is the half that was placed.
  EXPECT_EQ(r.coursReference, 90u);
  EXPECT_EQ(r.coursResultat, 50u);
  EXPECT_EQ(Etat(cours[50]), TypeEtatCours::Pose);
  EXPECT_EQ(cours[50].domaineCours.semaines, SemainesPlacement({1, 2}));
  // Course 1 keeps its state because the placement went to the half and not to the course it came
  // from.
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::APoser);
}

TEST_F(TableEssai, ObstructingCoursesAndTheDeposingSwitch) {
  Ajouter(1, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 2,
          DomaineVide, Plage::Plage(1, 2));
  Ajouter(2, TypeParenteCours::CoursFils, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 2,
          Plage::Plage(1, 2), Plage::Plage(1, 2));
  Ajouter(3, TypeParenteCours::CoursPere, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 2,
          DomaineVide, Plage::Plage(1, 2));
  // Needed for the father to follow: its state is reached through this link, not through the
  // parente fields.
  peres[2] = 3;
  genants = {{2, SemainesPlacement({1, 2})}};

  // Without the switch an obstructing course blocks the placement. The call changes neither state,
  // even though Pose was requested.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, Plage::Plage(1, 2), 0, DomainePlein, false);
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::APoser);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::Pose);

  // With the switch, the other course is unplaced (its mobile weeks emptied),
  // its father follows it and is compacted at the end.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, Plage::Plage(1, 2), 0, DomainePlein, true);
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::Pose);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::APoser);
  EXPECT_TRUE(cours[2].domaineCours.semaines.EstVide());
  EXPECT_EQ(cours[2].place, NonPlace);
  EXPECT_EQ(Etat(cours[3]), TypeEtatCours::APoser);
  // Searched for rather than compared with the whole list, since other compactions may have been
  // noted too.
  EXPECT_NE(std::find(compactes.begin(), compactes.end(), 3u), compactes.end());
}

TEST_F(TableEssai, ImposedObstructingCourseMovesOnlyWhenAllowed) {
  Ajouter(1, TypeParenteCours::CoursSimple, true, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 1,
          DomaineVide, SemainesPlacement({1}));
  Ajouter(2, TypeParenteCours::CoursSimple, false, TypeFractionnement::NonFractionnable, TypeEtatCours::Impose, 1,
          SemainesPlacement({1}), SemainesPlacement({1}));
  genants = {{2, SemainesPlacement({1})}};
  // The switch alone does not move an imposed course while the service mode is off, so course 1
  // stays unplaced.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, SemainesPlacement({1}), 0, DomainePlein, true);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::Impose);
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::APoser);

  ModeServicePlacement = true;
  // The mask has one bit per state, at the position of the state's value. A set bit locks courses
  // in that state: with the Impose bit course 2 stays, with 0 it is unplaced.
  const uint8_t imposeVerrouille = 1 << uint8_t(TypeEtatCours::Impose);
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, SemainesPlacement({1}), imposeVerrouille, DomainePlein, true);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::Impose);
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, SemainesPlacement({1}), 0, DomainePlein, true);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::APoser);
  // Not mobile: unplaced, it keeps its weeks.
  EXPECT_EQ(cours[2].domaineCours.semaines, SemainesPlacement({1}));
  EXPECT_EQ(Etat(cours[1]), TypeEtatCours::Pose);
}

TEST_F(TableEssai, UnplacingAndTheFathersState) {
  Ajouter(9, TypeParenteCours::CoursPere, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 4,
          DomaineVide, Plage::Plage(1, 4));
  Ajouter(10, TypeParenteCours::CoursFils, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 2,
          SemainesPlacement({1, 2}), Plage::Plage(1, 4));
  Ajouter(11, TypeParenteCours::CoursFils, true, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 2,
          SemainesPlacement({3, 4}), Plage::Plage(1, 4));
  peres[10] = peres[11] = 9;
  TypeResultatPlacement r;
  // The return value gives the weeks really unplaced. Week 1 was asked, but a course that cannot
  // be split loses both its weeks.
  EXPECT_EQ(DeposerCours(10, SemainesPlacement({1}), r), SemainesPlacement({1, 2}));  // not splittable: all its weeks
  EXPECT_TRUE(cours[10].domaineCours.semaines.EstVide());
  EXPECT_EQ(Etat(cours[10]), TypeEtatCours::APoser);
  // Son 11 is still placed, but son 10 now has to be placed, and that state dominates for the
  // father.
  EXPECT_EQ(Etat(cours[9]), TypeEtatCours::APoser);
  EXPECT_EQ(DeposerCours(9, SemainesPlacement({1}), r), DomaineVide);  // nothing for a father

  // Placing the father first unplaces its placed sons, then gives the weeks
  // to its mobile sons in turn: the second son finds none left.
  PlacerEtEcrire(9, TypeEtatCours::Pose, 5, Plage::Plage(1, 2), 0, DomainePlein, false);
  EXPECT_EQ(Etat(cours[10]), TypeEtatCours::Pose);
  EXPECT_EQ(cours[10].domaineCours.semaines, SemainesPlacement({1, 2}));
  EXPECT_EQ(cours[10].place, 5u);
  EXPECT_EQ(Etat(cours[11]), TypeEtatCours::APoser);
  // Pose was requested for the father, yet its state follows its sons, and son 11 found no week.
  EXPECT_EQ(Etat(cours[9]), TypeEtatCours::APoser);
  PlacerEtEcrire(9, TypeEtatCours::Pose, 6, Plage::Plage(3, 4), 0, DomainePlein, false);
  // Son 10 is unplaced on the way and, first of the sons, takes the weeks.
  EXPECT_EQ(cours[10].domaineCours.semaines, SemainesPlacement({3, 4}));
  EXPECT_EQ(cours[10].place, 6u);
  EXPECT_EQ(Etat(cours[9]), TypeEtatCours::APoser);
}

TEST_F(TableEssai, MovedMarkFollowsTheStartingPlace) {
  // The fields set through c below go straight into the stored record. Its place is 3, so a
  // starting place of 3 makes it unmoved at first.
  TypeCoursXi& c = Ajouter(1, TypeParenteCours::CoursSimple, false, TypeFractionnement::NonFractionnable,
                           TypeEtatCours::Pose, 2, SemainesPlacement({1, 2}), SemainesPlacement({1, 2}));
  c.secondePlace = 3;
  c.travail[0] = 2;  // a failure reason left by the search
  Ajouter(2, TypeParenteCours::CoursSimple, false, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 1,
          SemainesPlacement({5}), SemainesPlacement({5}));
  // Sets the moved bit together with bit 0, to show later that the reset clears the first and
  // leaves the second, giving 1.
  cours[2].drapeauxTravail = uint8_t(1u << BitCoursDeplace | 1u);

  PlacerEtEcrire(1, TypeEtatCours::Pose, 7, SemainesPlacement({1, 2}), 0, DomainePlein, false);
  // Place 7 differs from the starting place 3, so the course counts as moved. The new placement
  // has also wiped the failure reason.
  EXPECT_TRUE(CoursDeplace(cours[1]));
  EXPECT_EQ(RaisonEchecCours(cours[1]), 0);
  // Back at its starting place with the same weeks, it no longer counts as moved.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 3, SemainesPlacement({1, 2}), 0, DomainePlein, false);
  EXPECT_FALSE(CoursDeplace(cours[1]));

  // The reset option notes every course's place as its starting place, clears
  // only the moved bit, and is consumed by the placement.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 8, SemainesPlacement({1, 2}), 0, DomainePlein, false);
  ReinitialiserFamilleCoursDeplaces = true;
  // The course is already at place 8. What changes is its starting place, which becomes 8, so the
  // moved mark goes.
  PlacerEtEcrire(1, TypeEtatCours::Pose, 8, SemainesPlacement({1, 2}), 0, DomainePlein, false);
  EXPECT_FALSE(ReinitialiserFamilleCoursDeplaces);
  EXPECT_FALSE(CoursDeplace(cours[1]));
  EXPECT_EQ(cours[1].secondePlace, 8u);
  EXPECT_EQ(cours[2].drapeauxTravail, 1);
  // Course 2 was not the one being placed, yet its starting place now equals its own place 3,
  // because the reset goes through the whole table.
  EXPECT_EQ(cours[2].secondePlace, 3u);
  EXPECT_EQ(Etat(cours[2]), TypeEtatCours::Pose);
}

TEST_F(TableEssai, PlacementRefreshesFlagsKeysAndExtractionOfTheFamily) {
  Ajouter(9, TypeParenteCours::CoursPere, false, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 2,
          DomaineVide, SemainesPlacement({1, 2}));
  Ajouter(10, TypeParenteCours::CoursFils, false, TypeFractionnement::NonFractionnable, TypeEtatCours::APoser, 1,
          SemainesPlacement({1}), SemainesPlacement({1, 2}));
  Ajouter(11, TypeParenteCours::CoursFils, false, TypeFractionnement::NonFractionnable, TypeEtatCours::Pose, 1,
          SemainesPlacement({1}), SemainesPlacement({1, 2}));
  peres[10] = peres[11] = 9;
  // Son 11 is already placed, so once son 10 is placed too the father passes from APoser to Pose.
  PlacerEtEcrire(10, TypeEtatCours::Pose, 4, SemainesPlacement({1}), 0, DomainePlein, false);
  // Both sons have week 1: their period flags are recomputed, the course's
  // own put straight into the store.
  EXPECT_EQ(cours[10].periode, 1);
  EXPECT_EQ(cours[11].periode, 1);
  // At least one write must have gone through EcrireDirect; the exact number is left open.
  EXPECT_GE(directs, 1);
  EXPECT_NE(std::find(tries.begin(), tries.end(), 10u), tries.end());
  EXPECT_NE(std::find(tries.begin(), tries.end(), 9u), tries.end());  // the father changed state
  EXPECT_EQ(Etat(cours[9]), TypeEtatCours::Pose);
  // No refresh argument was passed in the first call, so the extraction mark is untouched.
  EXPECT_EQ(cours[10].extraction, 0);
  // With refresh bit 0 the course is marked extracted.
  PlacerEtEcrire(10, TypeEtatCours::APoser, NonPlace, SemainesPlacement({1}), 0, DomainePlein, false, 1);
  EXPECT_EQ(cours[10].extraction, 1);
}

TEST(Placement, PlacementWeeks) {
  TypeCoursXi c{};
  c.fractionnement = uint8_t(TypeFractionnement::NonFractionnable);
  // A course that cannot be split is not held to the requested week 3: it gets the whole year less
  // the locked week 52, so 1 to 51.
  EXPECT_EQ(DomainePlacementCours(c, SemainesPlacement({3}), false, SemainesPlacement({52})), Plage::Plage(1, 51));
  // With the flag set, the requested weeks are kept even for such a course.
  EXPECT_EQ(DomainePlacementCours(c, SemainesPlacement({3}), true, SemainesPlacement({52})), SemainesPlacement({3}));
  c.fractionnement = uint8_t(TypeFractionnement::Superposable);
  // A splittable course keeps the requested weeks without the flag, since it can be placed in part
  // of its weeks.
  EXPECT_EQ(DomainePlacementCours(c, SemainesPlacement({3}), false, SemainesPlacement({52})), SemainesPlacement({3}));
}

}  // namespace
}  // namespace vt
