/*
 * Runs the place search on small worlds held in memory, where two courses that share a resource
 * compete for the same place. The search is entered either through RechercherSolutionCours, which
 * asks for one course at one place, or through TRecherchePlace::Lancer, which takes a list of
 * courses filled by AjouterCoursATraiter and a maximum level. Tests of failure take a snapshot
 * with Etat once the world is set up, run the search and require an equal snapshot afterwards. The
 * counters of open transactions and operations must be back at zero, and small subclasses of the
 * world record the calls the search makes.
 */
#include <gtest/gtest.h>

#include "database/transactions/Publisher.h"
#include "foundation/services/OptionsWrapper.h"
#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/Pilotes.h"
#include "solver/search/RecherchePlace.h"

namespace vt {
namespace {

using banc::TMondeMemoire;

const TypeDomaineHebdomadaire S1a4Recherche = TypeDomaineHebdomadaire::Plage(1, 4);

// What the base holds, to compare before and after.
std::map<uint32_t, std::tuple<uint32_t, uint8_t, uint64_t, uint32_t>> Etat(const TMondeMemoire& m) {
  std::map<uint32_t, std::tuple<uint32_t, uint8_t, uint64_t, uint32_t>> e;
  // Place, state, weeks and father are compared and nothing else, so a change to another field of
  // a course goes unnoticed by the tests that rely on this snapshot. Keying by number makes the
  // comparison independent of the order of Tous().
  for (const auto& [n, c] : m.Tous()) e[n] = {c.c.place, uint8_t(c.c.etat), c.c.domaineCours.Semaines(), c.c.pere};
  return e;
}

// One day of three places, teacher 1. B holds place 0; C is asked there.
struct Deplacement : ::testing::Test {
  TMondeMemoire m{1, 3};
  uint32_t b = 0, c = 0;
  void SetUp() override {
    // C stays unplaced here; a test that needs it somewhere puts it there itself. Both courses
    // hold resource 1 on the same weeks, which is why C cannot join B at place 0.
    c = m.AjouterCours(1, S1a4Recherche, {1});
    b = m.AjouterCours(1, S1a4Recherche, {1, 2});
    m.Poser(b, 0);
  }
};

TEST_F(Deplacement, PlaceAndArrangeMovesTheObstructorAndKeepsTheResult) {
  TProgressionSansFenetre progression;
  // The search gets a copy, so that the fixture's c still names the expected course when the two
  // are compared after the call.
  uint32_t cours = c;
  EXPECT_TRUE(RechercherSolutionCours(m, &progression, cours, 0, S1a4Recherche));
  EXPECT_EQ(cours, c);
  EXPECT_EQ(m.Cours(c).c.place, 0u);
  EXPECT_EQ(m.Cours(c).c.etat, TypeEtatCours::Pose);
  EXPECT_EQ(m.Cours(b).c.etat, TypeEtatCours::Pose);
  // Places 1 and 2 are both free for B, so the test does not fix which one the search picks.
  EXPECT_NE(m.Cours(b).c.place, 0u);
  // One announced level is enough: B finds another place straight away, so no deeper search is
  // started.
  EXPECT_EQ(progression.niveaux, (std::vector<std::string>{"1er niveau de recherche"}));
  EXPECT_EQ(m.transactionsOuvertes, 0);
  EXPECT_EQ(m.operationsOuvertes, 0);
}

TEST_F(Deplacement, PlaceAndArrangeThatCannotSucceedLeavesTheBaseAsItWas) {
  // Their teacher is unavailable everywhere else; C stood at place 2 already.
  m.Indisponible(1, 1, S1a4Recherche);
  // With places 1 and 2 closed to resource 1, which B holds too, B has nowhere to go once it is
  // taken off place 0.
  m.Indisponible(1, 2, S1a4Recherche);
  m.Poser(c, 2);
  // Taken after C is put at place 2, so a failed search has to give C that place back and not
  // merely leave it unplaced.
  const auto avant = Etat(m);
  TProgressionSansFenetre progression;
  uint32_t cours = c;
  EXPECT_FALSE(RechercherSolutionCours(m, &progression, cours, 0, S1a4Recherche));
  EXPECT_EQ(cours, c);
  EXPECT_EQ(Etat(m), avant);
  EXPECT_EQ(m.transactionsOuvertes, 0);
  // Level 2 reached its maximum, so deeper levels were tried, ten at most.
  ASSERT_GE(progression.niveaux.size(), 2u);
  EXPECT_LE(progression.niveaux.size(), 10u);
  // Index 1 is valid because the ASSERT_GE above ends the test when fewer than two levels were
  // announced.
  EXPECT_EQ(progression.niveaux[1], "2ème niveau de recherche");
}

TEST(RecherchePlace, TheChosenPlaceIsEvaluatedUnderTheOccupationKindsAndTheDeposedCoursesEverywhere) {
  struct Journal : TMondeMemoire {
    using TMondeMemoire::TMondeMemoire;
    // Course, restricted place and occupation flag of each call, in call order; the weeks are not
    // kept.
    std::vector<std::tuple<uint32_t, uint32_t, bool>> evaluations;
    std::unique_ptr<IEvaluationSynthese> Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                 uint32_t restriction, bool occupation) override {
      evaluations.emplace_back(cours, restriction, occupation);
      // Delegating keeps the search on its normal course, so the journal observes the evaluations
      // without altering them.
      return TMondeMemoire::Evaluer(cours, semaines, restriction, occupation);
    }
  } m(1, 3);
  const uint32_t c = m.AjouterCours(1, S1a4Recherche, {1});
  const uint32_t b = m.AjouterCours(1, S1a4Recherche, {1});
  m.Poser(b, 0);
  uint32_t cours = c;
  // The ASSERT matters: after a failed search the list of evaluations would describe another path.
  // A null progression is accepted, as no level or poll is checked here. In the expected list, a
  // restriction equal to NombrePlaces(), one past the last place, stands for no restriction.
  ASSERT_TRUE(RechercherSolutionCours(m, nullptr, cours, 0, S1a4Recherche));
  // C at the chosen place, again there once B is deposed, then B anywhere.
  EXPECT_EQ(m.evaluations, (std::vector<std::tuple<uint32_t, uint32_t, bool>>{
                               {c, 0, true}, {c, 0, true}, {b, m.NombrePlaces(), false}}));
}

TEST_F(Deplacement, AFatherCourseIsRefusedAtOnce) {
  // Only the parentage differs from the request that succeeds in the first test of this fixture,
  // so the refusal can come from nothing else.
  m.Cours(c).c.parente = TypeParenteCours::CoursPere;
  const auto avant = Etat(m);
  uint32_t cours = c;
  EXPECT_FALSE(RechercherSolutionCours(m, nullptr, cours, 0, S1a4Recherche));
  EXPECT_EQ(Etat(m), avant);
  EXPECT_EQ(m.operationsOuvertes, 0);
}

TEST_F(Deplacement, AnInterruptionAtTheNthPollStopsAfterTheStepAndRollsEverythingBack) {
  // One snapshot serves all the turns because they share the same world: each interrupted search
  // must restore it completely, or the next turn would start from a different base and fail too.
  const auto avant = Etat(m);
  for (uint32_t n = 1; n <= 3; ++n) {
    TProgressionSansFenetre progression;
    // Left alone, this same search succeeds, so a false result shows that the interruption was
    // obeyed. A new progression each turn restarts the count of polls.
    progression.InterrompreAuSondage(n);
    uint32_t cours = c;
    EXPECT_FALSE(RechercherSolutionCours(m, &progression, cours, 0, S1a4Recherche)) << n;
    EXPECT_EQ(Etat(m), avant) << n;
    EXPECT_EQ(m.transactionsOuvertes, 0) << n;
    EXPECT_LE(progression.Sondages(), n + 1) << n;  // no step after the stop
  }
  // A deadline already past stops it too.
  TProgressionSansFenetre echue(std::chrono::milliseconds(0));
  uint32_t cours = c;
  EXPECT_FALSE(RechercherSolutionCours(m, &echue, cours, 0, S1a4Recherche));
  EXPECT_EQ(Etat(m), avant);
}

TEST(LimitesRecherche, ByLevelAndMode) {
  using M = TypeModeRecherche;
  // One row gives the mode, level and maximum level, then the three expected limits: how many
  // obstructors, the threshold of trials per day and whether splitting is allowed.
  struct Cas {
    M mode;
    int32_t niveau, maximum;
    int32_t genants, seuil;
    bool fractionnement;
  };
  // Only the threshold takes the maximum level as well. In ResolutionEchecs, level 3 gives 2 when
  // the maximum is 3 but 1 when it is 5. PlacerEtAmenager stands apart at level 1, with 1000
  // obstructors, a threshold of 0 and no splitting.
  const Cas cas[] = {
      {M::ResolutionEchecs, 1, 2, 3, 4, true},     {M::ResolutionEchecs, 2, 3, 2, 3, true},
      {M::ResolutionEchecs, 3, 3, 2, 2, true},     {M::ResolutionEchecs, 3, 5, 2, 1, true},
      {M::PlacerEtAmenager, 1, 2, 1000, 0, false}, {M::PlacerEtAmenager, 2, 3, 2, 0, true},
      {M::PlacerEtAmenager, 3, 4, 2, 3, true},     {M::PlacerEtAmenager, 4, 5, 2, 1, true},
      {M::PlacerEtAmenager, 3, 3, 2, 3, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << int(k.mode) << " L" << k.niveau << " M" << k.maximum);
    EXPECT_EQ(TLimitesRecherche::MaximumGenants(k.mode, k.niveau), k.genants);
    EXPECT_EQ(TLimitesRecherche::SeuilEssaisParJour(k.mode, k.niveau, k.maximum), k.seuil);
    EXPECT_EQ(TLimitesRecherche::FractionnementPermis(k.mode, k.niveau), k.fractionnement);
  }
  // The set shrinks as the level nears the maximum. With a maximum of 4, level 2 still accepts the
  // daily hours limit but not an unavailability, level 3 accepts occupation alone, and level 4
  // accepts nothing.
  const TypeSymptomes basses = TLimitesRecherche::SymptomesRemediables(2, 4);
  EXPECT_TRUE(ContientSymptome(basses, DMaxHeureJourRessource));
  EXPECT_FALSE(ContientSymptome(basses, DIndispoRessource));
  EXPECT_EQ(TLimitesRecherche::SymptomesRemediables(3, 4), Symptome(DOccupe));
  EXPECT_EQ(TLimitesRecherche::SymptomesRemediables(4, 4), 0u);
}

TEST(RecherchePlace, ObstructorsThatMayNotBeDeposedLeaveThePlaceUntried) {
  // C fits nowhere but at its one place, held by G.
  struct Cas {
    const char* nom;
    TypeEtatCours etatGenant;
    TypeDomaineHebdomadaire verrouillees;
    bool reussi;
  };
  // In the last row G runs on weeks 1 to 4 and week 4 is locked, so deposing G would touch a
  // locked week even though its state is Pose.
  const Cas cas[] = {
      {"a placed obstructor is deposed", TypeEtatCours::Pose, DomaineVide, true},
      {"a locked obstructor is not", TypeEtatCours::Impose, DomaineVide, false},
      {"a non-splittable one reaching into the locked weeks is not", TypeEtatCours::Pose,
       TypeDomaineHebdomadaire::Plage(4, 4), false},
  };
  for (const Cas& k : cas) {
    // A new world for each row keeps a move made in one from showing in the next.
    TMondeMemoire m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4Recherche, {1, 3});
    const uint32_t g = m.AjouterCours(1, S1a4Recherche, {1, 2});
    m.Poser(g, 0, k.etatGenant);
    // Resource 3 belongs to C alone, so place 1 stays open to G; that is what lets the first row
    // succeed by moving G there.
    m.Indisponible(3, 1, S1a4Recherche);  // C cannot go at place 1
    m.verrouillees = k.verrouillees;
    const auto avant = Etat(m);
    TRecherchePlace r(m, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
    TypeListeCoursATraiter liste;
    AjouterCoursATraiter(m, liste, c, false);
    EXPECT_EQ(r.Lancer(3, liste, false, m.NombrePlaces()), k.reussi) << k.nom;
    if (k.reussi) {
      EXPECT_EQ(m.Cours(c).c.place, 0u) << k.nom;
      EXPECT_EQ(m.Cours(g).c.place, 1u) << k.nom;
      // CoursPlaces must report the course that was moved out of the way as well as the one asked
      // for.
      EXPECT_TRUE(r.CoursPlaces().Contains(c) && r.CoursPlaces().Contains(g)) << k.nom;
    } else {
      EXPECT_EQ(Etat(m), avant) << k.nom;
    }
  }
}

TEST(RecherchePlace, AtTheLastLevelAPlaceToFreeIsStillTriedBySplitting) {
  // One place, held by G on weeks 1-2. At the only level, which is the last,
  // a splittable C goes there on weeks 3-4 (its remainder waits); one that
  // cannot be split finds nothing, and the base is as it was.
  for (const TypeFractionnement f : {TypeFractionnement::SansSuperposition, TypeFractionnement::NonFractionnable}) {
    // C needs weeks 1 to 4 and G holds weeks 1 and 2 of the only place, so weeks 3 and 4 are all
    // that is left, and G cannot be moved elsewhere.
    TMondeMemoire m(1, 1);
    const uint32_t c = m.AjouterCours(1, S1a4Recherche, {1}, f);
    const uint32_t g = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 2), {1});
    m.Poser(g, 0);
    const auto avant = Etat(m);
    TRecherchePlace r(m, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
    TypeListeCoursATraiter liste;
    AjouterCoursATraiter(m, liste, c, true);
    const bool fractionnable = f != TypeFractionnement::NonFractionnable;
    ASSERT_EQ(r.Lancer(1, liste, false, m.NombrePlaces()), fractionnable);
    if (fractionnable) {
      EXPECT_EQ(m.Cours(c).c.place, 0u);
      // The course keeps its number and carries the weeks that were placed, 3 and 4, while G has
      // not moved.
      EXPECT_EQ(m.Cours(c).c.domaineCours, TypeDomaineHebdomadaire::Plage(3, 4));
      EXPECT_EQ(m.Cours(g).c.place, 0u);
    } else {
      EXPECT_EQ(Etat(m), avant);
    }
  }
}

// A world that counts the transactions its searches open.
struct TMondeCompteur : TMondeMemoire {
  using TMondeMemoire::TMondeMemoire;
  // Only ever goes up, unlike transactionsOuvertes, which is back at zero once each transaction is
  // closed; it therefore still shows a transaction that was opened and rolled back.
  int debuts = 0;
  std::unique_ptr<ITransactionRecherche> DebuterTransaction() override {
    ++debuts;
    return TMondeMemoire::DebuterTransaction();
  }
};

TEST(RecherchePlace, OnlyATrialThatChangesTheBaseOpensATransactionAndAFailedOneIsRolledBack) {
  // C fits only at place 0, held by G; G fits nowhere else. C's trial
  // deposes G and takes its place, then G's search finds nothing to try.
  TMondeCompteur m(1, 2);
  const uint32_t c = m.AjouterCours(1, S1a4Recherche, {1, 3});
  const uint32_t g = m.AjouterCours(1, S1a4Recherche, {1, 2});
  m.Poser(g, 0);
  // Resource 3 is C's and resource 2 is G's, so these two lines close place 1 to each course
  // separately.
  m.Indisponible(3, 1, S1a4Recherche);
  m.Indisponible(2, 1, S1a4Recherche);
  const auto avant = Etat(m);
  TRecherchePlace r(m, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
  TypeListeCoursATraiter liste;
  AjouterCoursATraiter(m, liste, c, false);
  EXPECT_FALSE(r.Lancer(2, liste, false, m.NombrePlaces()));
  EXPECT_EQ(Etat(m), avant);
  EXPECT_EQ(m.transactionsOuvertes, 0);
  // The single opening is C's trial at place 0. G's search at level 2 has no place to try and must
  // not open a second one.
  EXPECT_EQ(m.debuts, 1);
}

TEST(RecherchePlace, EmptyListSucceedsAndWeeksOutsideTheCalculationFailWithoutTransaction) {
  TMondeMemoire m(1, 2);
  const uint32_t c = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(10, 12), {1});
  TRecherchePlace r(m, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
  // With nothing to place, success is immediate; the course just created is not in the list and
  // plays no part.
  EXPECT_TRUE(r.Lancer(2, {}, false, m.NombrePlaces()));
  TMondeCompteur compte(1, 2);
  const uint32_t d = compte.AjouterCours(1, TypeDomaineHebdomadaire::Plage(10, 12), {1});
  TRecherchePlace r2(compte, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
  TypeListeCoursATraiter liste;
  AjouterCoursATraiter(compte, liste, d, false);
  // Weeks 10 to 12 share nothing with the calculation's weeks 1 to 4, so there is no week to place
  // and the search must fail before any transaction.
  EXPECT_FALSE(r2.Lancer(2, liste, false, compte.NombrePlaces()));
  EXPECT_EQ(compte.debuts, 0);
  (void)c;
}

TEST(RecherchePlace, TracesOnlyUnderTheOptionIndentedByLevel) {
  std::vector<std::string> lignes;
  // The previous output comes back from the call and is kept to be reinstalled. The new one holds
  // a reference to lignes, so it must not outlive this test.
  auto sortie = InstallerSortieDebogueur([&](const std::string& l) { lignes.push_back(l); });
  const bool option = OptionsLibrairies.TraceActif;
  // Each call builds its own world, so C is course 1 and G is course 2 in both runs. Place 1 is
  // closed to the teacher they share, which forces the search for C to go on to level 2 for G.
  const auto lancer = [] {
    TMondeMemoire m(1, 2);
    const uint32_t c = m.AjouterCours(1, S1a4Recherche, {1});
    const uint32_t g = m.AjouterCours(1, S1a4Recherche, {1});
    m.Poser(g, 0);
    m.Indisponible(1, 1, S1a4Recherche);
    TRecherchePlace r(m, TypeModeRecherche::ResolutionEchecs, nullptr, nullptr, S1a4Recherche);
    TypeListeCoursATraiter liste;
    AjouterCoursATraiter(m, liste, c, false);
    r.Lancer(3, liste, false, m.NombrePlaces());
  };
  OptionsLibrairies.TraceActif = false;
  lancer();
  EXPECT_TRUE(lignes.empty());
  OptionsLibrairies.TraceActif = true;
  lancer();
  // The option and the output are restored before the first ASSERT, since a failing ASSERT returns
  // at once and would leave both changed for the tests that follow.
  OptionsLibrairies.TraceActif = option;
  InstallerSortieDebogueur(std::move(sortie));
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.front(), " 1.   recherche pour cours 1 sur {1} ");
  bool niveau2 = false;
  // rfind with position 0 only matches at the start of the line, so this is a prefix test and
  // whatever follows the weeks is left free.
  for (const std::string& l : lignes) niveau2 = niveau2 || l.rfind(" 2.   .   recherche pour cours 2 sur {2}", 0) == 0;
  EXPECT_TRUE(niveau2);
}

}  // namespace
}  // namespace vt
