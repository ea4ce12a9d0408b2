// The planning rules on a small base: a course's
// visibility on the working weeks, the advice on a course's resources under
// protections, and the public holidays of week sets and of placed courses.

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/calendrier/SupCalendrier.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/planning/rules/JoursFeriesCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/domain/SemainesEssai.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

// 2 November 2026 is a Monday: week 1 starts there.
TDateTime Nov(int jour) { return EncoderDate(2026, 11, 1) + (jour - 1); }

// The rows fit one rule. A protected course is closed to changes, except for a room when the right
// is held and the room itself is unprotected. On an unprotected course removal is always allowed,
// while adding still requires an unprotected resource.
TEST(DroitsRessourceCours, RoomsOfProtectedCoursesFollowTheRoomsRight) {
  struct Cas {
    TypeDroitsRessourceCours d;
    bool ajout, retrait;
  };
  // salle, cours protégé, salle protégée, droit sur les salles des cours protégés
  const Cas cas[] = {
      {{false, false, false, false}, true, true},
      {{false, true, false, true}, false, false},  // a teacher: the course decides, the right is for rooms
      {{true, false, false, false}, true, true},
      {{true, true, false, false}, false, false},
      {{true, true, false, true}, true, true},    // a free room of a protected course, with the right
      {{true, true, true, true}, false, false},   // a protected room is never added, nor removed here
      {{true, false, true, false}, false, true},  // a protected room leaves a free course
  };
  for (const Cas& c : cas) {
    const auto& d = c.d;
    // Names a failing row by its four flags as digits in field order: 1101 is the unprotected room
    // of a protected course, with the right.
    const std::string nom = std::to_string(d.salle) + std::to_string(d.coursProtege) +
                            std::to_string(d.ressourceProtegee) + std::to_string(d.droitSallesCoursProteges);
    EXPECT_EQ(AjoutRessourceAutorise(d), c.ajout) << nom;
    EXPECT_EQ(RetraitRessourceAutorise(d), c.retrait) << nom;
  }
}

// Fixture for the rules that read global state: the working-day calendar and the user's selected
// weeks are both installed before each test and withdrawn after it.
class ReglesPlanning : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    BaseRelations::EnregistrerAutresTables();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    // The period starts on Monday 2 November and its second bound lies 364 days later, 52 weeks of
    // 7 days. The context receives the address of ouvres_, a member that lives as long as the
    // fixture.
    TTempsVT::InstallerContexte(&ouvres_, Nov(2), Nov(2) + 364, 0);
    // All 52 weeks are selected by default, so a test that depends on a narrower selection sets
    // its own.
    ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 52));
  }
  void TearDown() override {
    // Some tests narrow the selected weeks or ask for all sons to be shown. Resetting here keeps
    // those choices from reaching the next test.
    ReinitialiserParametresUtilisateur();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    BaseRelations::TearDown();
  }
  // Stores a holiday whose two dates both count, so equal dates make a single day. Returns the new
  // record's number, or 0 when the table reports an error.
  uint32_t Ferie(TDateTime debut, TDateTime fin) {
    TypeJourFerieXi j;
    InitialiserJourFerie(j);
    j.DateDebut = debut;
    j.DateFin = fin;
    uint32_t n = 0;
    return Table("JOURFERIE")->CreerArticle(&j, n) ? 0 : n;
  }
  TJoursOuvres ouvres_{0x3E};
};

TEST_F(ReglesPlanning, VisibilityOnTheWorkingWeeks) {
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(10, 20));
  struct Cas {
    const char* nom;
    uint64_t cours, potentiel;
    E etat;
    bool visible;
  };
  // The selection is weeks 10-20. A placed or imposed course is judged by its own weeks: 1-5
  // misses the selection, so it is hidden although its potential weeks 1-30 meet it. A course to
  // place or in failure is judged by its potential weeks: 15-30 meets the selection at 15-20. An
  // empty set in either role leads to showing the course.
  const Cas cas[] = {
      {"no potential weeks: always", Sem(1, 2), 0, E::Pose, true},
      {"placed, course weeks outside", Sem(1, 5), Sem(1, 30), E::Pose, false},
      {"placed, course weeks inside", Sem(12, 14), Sem(1, 5), E::Impose, true},
      {"to place: potential weeks decide", Sem(1, 5), Sem(15, 30), E::APoser, true},
      {"in failure, potential weeks outside", Sem(12, 14), Sem(30, 40), E::EnEchec, false},
      {"placed without course weeks", 0, Sem(30, 40), E::Pose, true},
  };
  for (const Cas& c : cas) {
    const uint32_t n = Cours(c.cours, c.potentiel, c.etat, false, 1);
    TypeCoursXi x;
    ASSERT_TRUE(TCours::Lire(n, x));
    EXPECT_EQ(CoursVisibleSurDomaine(n, x), c.visible) << c.nom;
  }

  // A son follows its father; one whose father vanished keeps its flag.
  const uint32_t pere = Cours(Sem(12, 14), Sem(1, 30), E::Pose, false, 1);
  // The son's own weeks 1-2 miss the selection, so a true result below can only come from the
  // father's weeks 12-14.
  const uint32_t fils = Cours(Sem(1, 2), Sem(1, 30), E::Pose, false, 1);
  LierFils(pere, fils);
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(fils, x));
  EXPECT_TRUE(CoursVisibleSurDomaine(fils, x));
  // Only the copy in memory is changed. With course number 0 there is no father to look up, and
  // the answer follows the periode flag: 0 hides, 1 shows.
  x.periode = 0;
  EXPECT_FALSE(CoursVisibleSurDomaine(0, x)) << "no father to follow";
  x.periode = 1;
  EXPECT_TRUE(CoursVisibleSurDomaine(0, x));

  // The family's flags are written to the store.
  ASSERT_TRUE(XiLire(XiCours, fils));
  // Writes the flags of the stored courses, so the son is read again afterwards: the 1 left in x
  // was set by hand and would prove nothing.
  MettreAJourVisibiliteCoursEtFils();
  EXPECT_EQ(XiArticleCourant(XiCours), fils) << "the cursor is kept";
  ASSERT_TRUE(TCours::Lire(fils, x));
  EXPECT_EQ(x.periode, 1) << "the son takes the father's flag";
  ParametresUtilisateur().DefinirAfficherTousLesFils(true);
  MettreAJourVisibiliteCoursEtFils();
  ASSERT_TRUE(TCours::Lire(fils, x));
  EXPECT_EQ(x.periode, 0) << "shown on its own, the son's weeks decide";
}

TEST_F(ReglesPlanning, HolidayWeeksAndMasksStartInsideThePeriod) {
  Ferie(Nov(1), Nov(3));    // begins before week 1: left out
  Ferie(Nov(11), Nov(11));  // Wednesday of week 2
  Ferie(Nov(23), Nov(24));  // Monday and Tuesday of week 4
  D feriees;
  TypeMasquesJoursFeries masques;
  // Passing the number of working days as the day asks for a holiday on any of them; a smaller
  // value is one day's offset from Monday. Masks are indexed by week minus 1, with one bit per day
  // offset: Wednesday the 11th sets bit 2 of masques[1], and the 23rd and 24th set bits 0 and 1 of
  // masques[3], giving 0x3.
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), D::Plage(1, 52), &masques, feriees);
  EXPECT_EQ(feriees.Semaines(), essai::Semaines({2, 4}).Semaines());
  EXPECT_EQ(masques[0], 0) << "an interval begun before the period is not found";
  EXPECT_EQ(masques[1], 1u << 2);
  EXPECT_EQ(masques[3], 0x3);
  // The masks are optional. Offset 1 is Tuesday, so week 2, whose holiday is a Wednesday, drops
  // out.
  DomaineJoursFeriesAvecMasques(1, D::Plage(1, 52), nullptr, feriees);
  EXPECT_EQ(feriees.Semaines(), essai::Semaines({4}).Semaines()) << "only the weeks whose Tuesday is a holiday";
  // feriees still holds week 4 from the previous call, so an empty result also shows that the
  // output is replaced, not added to.
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), essai::Semaines({3, 5}), &masques, feriees);
  EXPECT_TRUE(feriees.EstVide()) << "week 4 is not asked";
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), D{}, &masques, feriees);
  EXPECT_TRUE(feriees.EstVide());
}

TEST_F(ReglesPlanning, PlacedCoursesOnHolidaysWithAPersonAttending) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t salle = Salle("B12");
  // The callback would return 1, so the 0 shows that it was not reached.
  EXPECT_EQ(ParcourirCoursSurJoursFeries([](int32_t) { return 1; }, 0, D::Plage(1, 52)), 0) << "no holiday";
  Ferie(Nov(11), Nov(11));  // Wednesday of week 2: day offset 2
  // Places are numbered through the week day after day, so day offset 2 times the places of a day
  // is Wednesday's first place.
  const uint32_t mercredi = 2 * PlacesParJour();
  auto coursDe = [&](uint32_t ressource, uint32_t place, E etat = E::Pose) {
    const uint32_t c = Cours(Sem(1, 5), Sem(1, 5), etat, false, place);
    Relation(c, ressource, Sem(1, 5));
    return c;
  };
  // One place into Wednesday rather than its first: the day must be worked out from the place, not
  // matched against the day's start.
  const uint32_t touche = coursDe(prof, mercredi + 1);
  coursDe(salle, mercredi);                  // rooms alone: not reported
  coursDe(prof, 0);                          // Monday of that week: not a holiday
  coursDe(prof, mercredi, E::APoser);        // not placed
  std::vector<uint32_t> vus;
  XiLire(XiCours, touche);
  const int32_t r = ParcourirCoursSurJoursFeries(
      [&](int32_t v) {
        // The callback is given no course number; it reads the course from the XiCours cursor,
        // which the walk leaves on the course being reported.
        vus.push_back(XiArticleCourant(XiCours));
        return v;
      },
      0, D::Plage(1, 52));
  EXPECT_EQ(r, 0);
  EXPECT_EQ(vus, std::vector<uint32_t>{touche});
  EXPECT_EQ(ParcourirCoursSurJoursFeries([](int32_t v) { return v; }, 7, D::Plage(3, 52)), 0)
      << "the holiday's week is not asked";
  // The second argument is handed to the callback and comes back as the result, here 7. When no
  // course is reached the result is 0, whatever was passed, as in the call before.
  EXPECT_EQ(ParcourirCoursSurJoursFeries([](int32_t v) { return v; }, 7, D::Plage(1, 52)), 7);
}

TEST_F(ReglesPlanning, TheSelectorTakesTheCalendarOfTheSheet) {
  auto calendrier = [&](const std::string& nom) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    return n;
  };
  // Creates a class, then reads its record back to set the calendar and writes it again, since
  // Creer takes only a kind and a name.
  auto diplome = [&](const std::string& nom, uint32_t cal) {
    const uint32_t d = Creer(TypeGenreRessource::Classe, nom);
    TypeRessourceXi r;
    TRessource::Lire(d, r);
    r.groupe.calendrier = cal;
    EXPECT_FALSE(Ressources()->ModifierArticle(d, &r));
    return d;
  };
  // Created before Alternance but sorted after it, so creation order and rank by name differ, and
  // a mix-up of the two would show.
  const uint32_t semestres = calendrier("Semestres");
  const uint32_t alternance = calendrier("Alternance");  // first in name order
  const uint32_t c = Cours(Sem(1, 4), Sem(1, 4));
  Relation(c, Creer(TypeGenreRessource::Professeur, "Martin"), Sem(1, 4));
  Relation(c, diplome("BTS 1", semestres), Sem(1, 4));
  std::vector<int32_t> choix;
  int32_t position = 0;
  // The selector is replaced by two lambdas: one reports the current position, the other records
  // what is asked for. Recording does not move position, so the test sets it by hand between
  // calls.
  PortSelecteurCalendrier() = {[&] { return position; }, [&](int32_t p) { choix.push_back(p); }};
  TypeFicheCours& fiche = FicheCours();
  // The sheet is a shared object, so it is emptied before use and again at the end of the test.
  fiche.Initialiser(D::Plage(1, 52));
  SynchroniserCalendrierFicheCours(fiche);
  EXPECT_TRUE(choix.empty()) << "an empty sheet changes nothing";
  fiche.ChargerCours(c, true, false);
  SynchroniserCalendrierFicheCours(fiche);
  // The selector works with ranks in the calendars' name index, not with record numbers, so the
  // expected value is looked up there.
  const int32_t rang = int32_t(XiRangArticle(XiCalendrier, semestres, IndexCalendrierLibelle));
  ASSERT_GT(rang, int32_t(XiRangArticle(XiCalendrier, alternance, IndexCalendrierLibelle))) << "by name";
  EXPECT_EQ(choix, std::vector<int32_t>{rang}) << "no calendar chosen: the diploma's";
  position = rang;
  choix.clear();
  SynchroniserCalendrierFicheCours(fiche);
  EXPECT_TRUE(choix.empty()) << "the chosen calendar is the sheet's";
  position = int32_t(XiRangArticle(XiCalendrier, alternance, IndexCalendrierLibelle));
  SynchroniserCalendrierFicheCours(fiche);
  EXPECT_EQ(choix, std::vector<int32_t>{rang}) << "another calendar chosen";
  // The port's lambdas refer to locals of this test, so it is cleared before they disappear.
  PortSelecteurCalendrier() = {};
  fiche.Initialiser(D::Plage(1, 52));
}

}  // namespace
}  // namespace vt::essai
