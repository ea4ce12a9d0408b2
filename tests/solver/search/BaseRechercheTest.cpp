// The place search over a real base: the course evaluator, the domain's
// placement and the base's transactions.
#include <gtest/gtest.h>

#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "solver/placement/ProprietesPlacement.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "solver/constraints/JourFerie.h"
#include "solver/search/EvaluationRecherche.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/Pilotes.h"
#include "solver/search/PlacementAuto.h"
#include "tests/solver/constraints/BaseContraintes.h"
#include "tests/solver/engine/BaseEvaluation.h"
#include "tests/solver/search/PortsEssai.h"

namespace vt {
namespace {

using essai::Sem;
using E = TypeEtatCours;

class RechercheSurBase : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    BaseEvaluation::SetUp();
    essai::InstallerPortPlacementEssai(Cours(), uint32_t(Jours * Places));
    InstallerEvaluationCoursRecherche();
  }
  void TearDown() override {
    essai::RetirerPortsRechercheEssai();
    BaseEvaluation::TearDown();
  }
  std::pair<uint32_t, E> Place(uint32_t c) {
    TypeCoursXi x{};
    EXPECT_TRUE(TCours::Lire(c, x));
    return {x.place, E(x.etat)};
  }
};

TEST_F(RechercheSurBase, PlaceAndArrangeMovesWhatStandsThereOrKeepsNothing) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t b = CoursA(0, 0, 2, Sem(1, 4), {prof});
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::APoser);
  Modifier(c, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  uint32_t cours = c;
  ASSERT_TRUE(RechercherSolutionCours(monde, &progression, cours, 0, TypeDomaineHebdomadaire::Plage(1, 4)));
  EXPECT_EQ(Place(c), std::pair(0u, E::Pose));
  EXPECT_EQ(Place(b).second, E::Pose);
  EXPECT_GE(Place(b).first, 2u);

  // Locked where it stands now, B cannot be moved for D: nothing changes.
  Modifier(b, [](TypeCoursXi& x) { x.etat = uint8_t(E::Impose); });
  const uint32_t d = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::APoser);
  Modifier(d, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  const auto avantB = Place(b), avantC = Place(c), avantD = Place(d);
  cours = d;
  EXPECT_FALSE(RechercherSolutionCours(monde, &progression, cours, avantB.first, TypeDomaineHebdomadaire::Plage(1, 4)));
  EXPECT_EQ(Place(b), avantB);
  EXPECT_EQ(Place(c), avantC);
  EXPECT_EQ(Place(d), avantD);
}

TEST_F(RechercheSurBase, ACourseWhoseTeacherIsAwayAtEveryPlaceHasTooManyUnavailabilities) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::EnEchec);
  TMondeRechercheBase monde;
  EXPECT_FALSE(AnalyserEchec(monde, c, TypeDomaineHebdomadaire::Plage(1, 4), false));
  for (uint32_t j = 0; j < uint32_t(Jours); ++j)
    Disponibilite(false, prof, GRDisponibilite, j * Places, j * Places + Places - 1, Sem(3, 3));
  EXPECT_TRUE(AnalyserEchec(monde, c, TypeDomaineHebdomadaire::Plage(1, 4), false));
  EXPECT_EQ(RaisonEchecCours(c).first, TypeRaisonEchec::TropDIndisponibilites);
  monde.EcrireRaisonEchec(c, TypeRaisonEchec::Indetermine, 0);
}

// A record runs from its first place to its last, across the ends of days,
// and stops at the end of the grid.
TEST_F(RechercheSurBase, AnUnavailabilityIsTheRunOfPlacesBetweenItsEnds) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  struct Cas {
    uint32_t debut, fin, premiere, derniere;  // derniere < premiere: none
  };
  const Cas cas[] = {
      {5, 5, 5, 5},         // one place
      {18, 23, 18, 23},     // from the end of day 0 into day 1
      {2, 111, 2, 111},     // over five ends of days
      {115, 200, 115, 119}, // past the grid
      {150, 160, 1, 0},     // wholly outside
      {30, 20, 1, 0},       // ends swapped
  };
  TMondeRechercheBase monde;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.debut << ".." << c.fin);
    const uint32_t n = Disponibilite(false, prof, GRDisponibilite, c.debut, c.fin, Sem(2, 3));
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> parPlace;
    monde.IndisponibilitesRessource(prof, parPlace);
    std::vector<uint32_t> places;
    for (const auto& [p, w] : parPlace) {
      places.push_back(p);
      EXPECT_EQ(w, TypeDomaineHebdomadaire::Plage(2, 3));
    }
    std::vector<uint32_t> attendues;
    for (uint32_t p = c.premiere; p <= c.derniere && c.derniere >= c.premiere; ++p) attendues.push_back(p);
    EXPECT_EQ(places, attendues);
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->SupprimerArticle(n));
  }
}

// The teacher is away from slot 2 of the first day to slot 11 of the last
// (110 places, one record over five ends of days) and teaches at both free
// ends: 10 places taken, 110 lost and 2 for the course leave no week.
TEST_F(RechercheSurBase, AnUnavailabilityAcrossDaysCountsEveryPlaceItTakes) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  Disponibilite(false, prof, GRDisponibilite, 2, 111, Sem(1, 4));
  CoursA(0, 0, 2, Sem(1, 4), {prof});
  CoursA(5, 12, 8, Sem(1, 4), {prof});
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::EnEchec);
  TMondeRechercheBase monde;
  EXPECT_TRUE(AnalyserEchec(monde, c, TypeDomaineHebdomadaire::Plage(1, 4), false));
  EXPECT_EQ(RaisonEchecCours(c), std::pair(TypeRaisonEchec::PasAssezPlacesDisponibles, prof));
  monde.EcrireRaisonEchec(c, TypeRaisonEchec::Indetermine, 0);
}

TEST_F(RechercheSurBase, TheAnalysisReadsTheResourcesAndSubjectsOfTheBase) {
  // The teacher's week holds 4 places at most, and 4 are taken; the class
  // takes one place of the subject a day, and each day has one.
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(prof, r));
  r.maxHeuresHebdo = 4;
  EXPECT_FALSE(Ressources()->ModifierArticle(prof, &r));
  CoursA(0, 0, 2, Sem(1, 4), {prof});
  CoursA(1, 0, 2, Sem(1, 4), {prof});
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::EnEchec);
  TMondeRechercheBase monde;
  EXPECT_TRUE(AnalyserEchec(monde, c, TypeDomaineHebdomadaire::Plage(1, 4), false));
  EXPECT_EQ(RaisonEchecCours(c), std::pair(TypeRaisonEchec::DebordementMHH, prof));

  const uint32_t classe = Creer(TypeGenreRessource::Classe, "K");
  const uint32_t matiere = essai::MatiereEssai(base_.get(), "M", 1, 0);
  for (int32_t j = 0; j < Jours; ++j)
    Modifier(CoursA(j, 5, 1, Sem(1, 4), {classe}), [&](TypeCoursXi& x) { x.matiere = matiere; });
  const uint32_t d = CoursA(0, 0, 1, Sem(1, 4), {classe}, E::EnEchec);
  Modifier(d, [&](TypeCoursXi& x) { x.matiere = matiere; });
  EXPECT_TRUE(AnalyserEchec(monde, d, TypeDomaineHebdomadaire::Plage(1, 4), false));
  EXPECT_EQ(RaisonEchecCours(d), std::pair(TypeRaisonEchec::DebordementMMJ, classe));
  monde.EcrireRaisonEchec(c, TypeRaisonEchec::Indetermine, 0);
  monde.EcrireRaisonEchec(d, TypeRaisonEchec::Indetermine, 0);
}

TEST_F(RechercheSurBase, TheAutomaticPlacementPlacesWhatFitsAndLeavesTheRestInFailure) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t absent = Creer(TypeGenreRessource::Professeur, "A");
  for (uint32_t j = 0; j < uint32_t(Jours); ++j)
    Disponibilite(false, absent, GRDisponibilite, j * Places, j * Places + Places - 1, Sem(1, 4));
  std::vector<uint32_t> cours;
  for (uint32_t r : {prof, prof, absent}) {
    cours.push_back(CoursA(0, 0, 2, Sem(1, 4), {r}, E::EnEchec));
    Modifier(cours.back(), [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  }
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  EXPECT_EQ(PlacerAutomatiquement(monde, &progression, 0, TypeDomaineHebdomadaire::Plage(1, 4)), 0u);
  const auto a = Place(cours[0]), b = Place(cours[1]);
  EXPECT_EQ(a.second, E::Pose);
  EXPECT_EQ(b.second, E::Pose);
  EXPECT_TRUE(a.first / Places != b.first / Places || a.first + 2 <= b.first || b.first + 2 <= a.first);
  EXPECT_EQ(Place(cours[2]), std::pair(uint32_t(Jours * Places), E::EnEchec));
}

// A week of holidays takes every place of a course held on all its weeks:
// the calculator leaves it in failure, for too many unavailabilities, until
// the planner lets it place courses on public holidays; then it is placed on
// all its weeks, the holiday week with them.
TEST_F(RechercheSurBase, PublicHolidaysBlockTheCalculatorUnlessThePlannerAllowsThem) {
  TJoursOuvres jours;
  TTempsVT::InstallerContexte(&jours, 1000, 1364, 0);
  // Week 3, Monday to Sunday.
  InstallerPortJoursFeries([](std::vector<TypePlageFeriee>& p) { p = {{1000 + 14, 1000 + 20.5}}; });
  struct Remettre {
    ~Remettre() {
      ParametresUtilisateur().DefinirAutoriserCalculateur(false);
      InstallerPortJoursFeries({});
      TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    }
  } remettre;
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t c = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::APoser);
  Modifier(c, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  const auto semaines = TypeDomaineHebdomadaire::Plage(1, 4);

  ParametresUtilisateur().DefinirAutoriserCalculateur(false);
  PlacerAutomatiquement(monde, &progression, 0, semaines);
  EXPECT_EQ(Place(c).second, E::EnEchec);
  EXPECT_TRUE(AnalyserEchec(monde, c, semaines, false));
  EXPECT_EQ(RaisonEchecCours(c).first, TypeRaisonEchec::TropDIndisponibilites);
  monde.EcrireRaisonEchec(c, TypeRaisonEchec::Indetermine, 0);

  ParametresUtilisateur().DefinirAutoriserCalculateur(true);
  EXPECT_FALSE(AnalyserEchec(monde, c, semaines, false)) << "no holiday stands in the way";
  PlacerAutomatiquement(monde, &progression, 0, semaines);
  EXPECT_EQ(Place(c).second, E::Pose);
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_EQ(x.domaineCours.semaines.Semaines(), Sem(1, 4));
}

TEST_F(RechercheSurBase, TheSearchRanksPlacesByTheUsersPlacementCriteria) {
  // The teacher teaches at slot 4 of the first day. Under the user's default
  // criteria the course goes right before it; a user who rewards the
  // teacher's holes (row 2 entered as -1000) sends it to the day's far end.
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  CoursA(0, 4, 1, Sem(1, 4), {prof});
  const uint32_t c = CoursA(0, 0, 1, Sem(1, 4), {prof}, E::EnEchec);
  Modifier(c, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  struct Remettre {
    std::array<int32_t, 9> poids = ParametresUtilisateur().PoidsPlacement();
    ~Remettre() { ParametresUtilisateur().DefinirPoidsPlacement(poids); }
  } remettre;
  ASSERT_EQ(remettre.poids, CriteresPlacementParDefaut);
  TMondeRechercheBase monde;
  const auto meilleure = [&] {
    TypeMeilleurePlace m;
    PlacesPossibles(monde, c, TypeDomaineHebdomadaire::Plage(1, 4), &m);
    EXPECT_TRUE(m.trouve);
    return m.place;
  };
  EXPECT_EQ(meilleure(), 3u);
  TCriteresPlacement poids = CriteresPlacementParDefaut;
  ASSERT_TRUE(SaisirCritere(poids, 2, "-1000"));
  ParametresUtilisateur().DefinirPoidsPlacement(poids);
  EXPECT_EQ(CriteresPlacementUtilisateur()[2], 1000);
  EXPECT_EQ(meilleure(), uint32_t(Places - 1));
}

// The courses without place are read whole once per run, then only those
// the course store says changed: a change made outside the run, a course
// added, a trial undone, each shows in the next count.
TEST_F(RechercheSurBase, TheCoursesWithoutPlaceFollowEveryChangeOfTheTable) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t a = CoursA(0, 0, 2, Sem(1, 4), {prof}, E::APoser);
  const uint32_t b = CoursA(1, 0, 2, Sem(1, 4), {prof});
  const auto aPoser = [&](uint32_t c) {
    Modifier(c, [&](TypeCoursXi& x) {
      x.etat = uint8_t(E::APoser);
      x.place = uint32_t(Jours * Places);
    });
  };
  aPoser(a);
  TMondeRechercheBase monde;
  TPlacementAuto suivi(monde, nullptr, false, DomaineVide, TypeDomaineHebdomadaire::Plage(1, 4), 0);
  // Counted by nobody, each of them counts as without place.
  const auto comparer = [&](int32_t attendu) { EXPECT_EQ(suivi.NombreCoursSansPlace(), attendu); };
  comparer(1);
  aPoser(b);
  comparer(2);
  const uint32_t c = CoursA(2, 0, 2, Sem(1, 4), {prof}, E::APoser);
  aPoser(c);
  comparer(3);
  {
    std::unique_ptr<ITransactionRecherche> essai = monde.DebuterTransaction();
    Modifier(b, [](TypeCoursXi& x) { x.etat = uint8_t(E::Pose); });
    Modifier(c, [](TypeCoursXi& x) { x.filtre = 0; });
    comparer(1);
    essai->Annuler();
  }
  comparer(3);

  // Another following started meanwhile: the first one is read again whole.
  const uint64_t premier = monde.SuivreCours();
  ASSERT_NE(premier, 0u);
  std::vector<uint32_t> changes;
  // Changed twice between two reads, a course is named once; read, it is
  // named again at its next change.
  for (int lecture = 0; lecture < 2; ++lecture) {
    changes.clear();
    aPoser(a);
    Modifier(a, [](TypeCoursXi& x) { x.etat = uint8_t(E::EnEchec); });
    EXPECT_TRUE(monde.CoursChanges(premier, changes));
    EXPECT_EQ(std::count(changes.begin(), changes.end(), a), 1) << lecture;
  }
  EXPECT_NE(monde.SuivreCours(), premier);
  EXPECT_FALSE(monde.CoursChanges(premier, changes));
  comparer(2);
}

}  // namespace
}  // namespace vt
