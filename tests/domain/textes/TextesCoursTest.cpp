/*
 * Checks the texts shown for a course and its sessions: rooms, headcount, modification date,
 * teachers, publics, programme content, ranks and dates. Several TTextesCours methods describe the
 * course under the XiCours cursor, so the tests read a course before asking for its texts, while
 * the free functions take the course number. Headcounts, labels and room protection can come from
 * callbacks in an installed port, which is shared state and is replaced by an empty one after each
 * test.
 */
#include <gtest/gtest.h>

#include "domain/acces/AccesCours.h"
#include "domain/textes/SeancesCours.h"
#include "domain/textes/TextesCours.h"
#include "data/programmes/EnregistrementCurriculum.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

class TextesCours : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesCurriculum();
  }
  void TearDown() override {
    // Some callbacks capture a test's local variables by reference, so the port must not stay
    // installed once the test body has ended.
    InstallerPortTextesCours({});
    BaseRelations::TearDown();
  }
  // The course made current with these stored values, as read from a file.
  void Courant(uint32_t cours, uint32_t effectif, double dateModif) {
    // The record is read whole and two fields are changed, so the other stored values survive the
    // write. The last read puts the cursor on the course with its new values.
    TypeCoursXi c;
    TCours::Lire(cours, c);
    c.effectif = effectif;
    c.dateModif = dateModif;
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
    XiLire(XiCours, cours);
  }
};

TEST_F(TextesCours, SallesEffectifEtDateDeModification) {
  const uint32_t b12 = Salle("B12"), a01 = Salle("A01"), c30 = Salle("C30");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  // B12 is tied twice, for separate weeks. A period covering both ties counts it as B12(2), one
  // covering a single tie shows plain B12. A01 comes first in the text although it is tied later.
  Relation(cours, b12, Sem(1, 5));
  Relation(cours, a01, Sem(1, 5));
  Relation(cours, b12, Sem(6, 10));
  // These weeks lie outside the course's own 1 to 10, yet the room is listed when the period asked
  // includes them.
  Relation(cours, c30, Sem(20, 30));
  // Noon of the day used as today. A change made on that same day shows its time alone, an older
  // one its date and time.
  const double aujourdhui = EncoderDate(2026, 12, 12) + 0.5;
  TypePortTextesCours port;
  // Stands in for a stored headcount of zero: TexteEffectif then shows a dash, while
  // TexteEffectifCours shows 17.
  port.EffectifCalcule = [](uint32_t) { return 17u; };
  InstallerPortTextesCours(port);
  struct Cas {
    const char* nom;
    uint32_t effectif;
    double dateModif;
    uint64_t semaines;
    std::string salles, effectif_, effectifCours, date;
  };
  for (const Cas& c : {
           // A quarter of a day after midnight is 06:00:00, and the day is today's, so no date
           // appears.
           Cas{"tout", 25, EncoderDate(2026, 12, 12) + 0.25, Sem(1, 52), "A01, B12(2), C30", "25", "25", "06:00:00"},
           Cas{"une période", 0, EncoderDate(2025, 9, 1) + 0.75, Sem(6, 10), "B12", "-", "17",
               "01/09/2025 18:00:00"},
           Cas{"jamais modifié", 3, 0, Sem(1, 5), "A01, B12", "3", "3", ""},
           Cas{"avant 1995", 3, 34699.5, Sem(40, 45), "", "3", "3", ""},
       }) {
    // The cases share one course, so each overwrites the headcount and date left by the one
    // before.
    Courant(cours, c.effectif, c.dateModif);
    EXPECT_EQ(TTextesCours::TexteSalles(c.semaines, 0, false), c.salles) << c.nom;
    EXPECT_EQ(TTextesCours::TexteEffectif(), c.effectif_) << c.nom;
    EXPECT_EQ(TTextesCours::TexteEffectifCours(), c.effectifCours) << c.nom;
    // A date of zero and one before 1995 both give an empty text.
    EXPECT_EQ(TTextesCours::TexteDateModification(aujourdhui), c.date) << c.nom;
  }
  EXPECT_EQ(TexteSallesCours(cours, Sem(1, 52), 0, false), "A01, B12(2), C30");
}

TEST_F(TextesCours, SalleProtegeeEtLibellesVides) {
  const uint32_t b12 = Salle("B12"), a01 = Salle("A01");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  Relation(cours, a01, Sem(1, 10));
  Relation(cours, b12, Sem(1, 10));
  // A layout that shows only some rooms: the separator follows the flag.
  TypePortTextesCours port;
  // B12 gets an empty label, which makes the separator's treatment visible in the checks below.
  port.LibelleRessource = [&](uint32_t r, int32_t) { return r == a01 ? std::string("A01") : std::string(); };
  port.RessourceProtegee = [&](uint32_t r) { return r == b12; };
  InstallerPortTextesCours(port);
  XiLire(XiCours, cours);
  // The flag is global, so it is lowered first to prove that the next call raises it.
  SalleProtegeeRencontree = false;
  // With the flag false an empty label adds no separator; with true it does, which leaves the
  // trailing comma of the later check.
  EXPECT_EQ(TTextesCours::TexteSalles(Sem(1, 52), 0, false), "A01");
  EXPECT_TRUE(SalleProtegeeRencontree);
  EXPECT_EQ(TTextesCours::TexteSalles(Sem(1, 52), 0, true), "A01, ");
  // The names do not come from the port's label callback, so B12 appears here too.
  EXPECT_EQ(TTextesCours::TexteSallesNoms(Sem(1, 52)), "A01, B12");
}

TEST_F(TextesCours, JourHeureEtEnseignants) {
  struct Cas {
    TypeEtatCours etat;
    std::string texte;
  };
  // Of the two states tried, a course that cannot be placed has no text, while one still to be
  // placed says so.
  for (const Cas& c : {Cas{TypeEtatCours::NonPlacable, ""}, Cas{TypeEtatCours::APoser, "Non placé"}}) {
    XiLire(XiCours, Cours(Sem(1, 10), Sem(1, 10), c.etat));
    EXPECT_EQ(TTextesCours::TexteJourHeure(true), c.texte);
  }
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  Relation(cours, martin, Sem(1, 5));
  // Two ties of the same teacher give his name once, with no count, unlike the rooms.
  Relation(cours, martin, Sem(6, 10));
  Relation(cours, durand, Sem(20, 30));
  XiLire(XiCours, cours);
  // Weeks outside the course's own are not asked of a course that is not mobile.
  EXPECT_EQ(TTextesCours::TexteEnseignants(Sem(1, 52), 0), "Martin");
  EXPECT_EQ(TexteEnseignantsCours(cours, Sem(1, 52), 0), "Martin");
  // Without groups, the classes, TD and options are the publics.
  const uint32_t l1 = Creer(TypeGenreRessource::Classe, "L1");
  const uint32_t td = Creer(TypeGenreRessource::TD, "TD1");
  // The TD is tied before the class, yet the text puts the class first.
  Relation(cours, td, Sem(1, 10));
  Relation(cours, l1, Sem(1, 10));
  XiLire(XiCours, cours);
  EXPECT_EQ(TTextesCours::TextePublics(Sem(1, 52), 0, 0), "L1, TD1");
  const uint32_t groupe = Creer(TypeGenreRessource::Groupe, "G1");
  // Once a group is tied, TextePublics names it in place of the class and the TD.
  Relation(cours, groupe, Sem(1, 10));
  XiLire(XiCours, cours);
  EXPECT_EQ(TTextesCours::TextePublics(Sem(1, 52), 0, 0), "G1");
  // A lesson's publics: its groups when asked, else its classes, TD and
  // options, on that week only.
  std::set<TypeGenreRessource> genres;
  // The set of kinds is filled across calls: this one adds the class and the TD, the next one the
  // group, hence the three kinds expected after both.
  EXPECT_EQ(TextePublicsSeance(cours, 3, false, genres, 0, 0), "L1, TD1");
  EXPECT_EQ(TextePublicsSeance(cours, 3, true, genres, 0, 0), "G1");
  EXPECT_EQ(genres, (std::set{TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::TD}));
  // No public is tied in week 20, so the text is empty.
  EXPECT_EQ(TextePublicsSeance(cours, 20, true, genres, 0, 0), "");
}

// A teacher's programme for the course's subject and classes: each lesson
// falls on the content of its rank. The second teacher of the service,
// Durand (after Martin), has no programme and adds nothing to the lesson.
TEST_F(TextesCours, ContenuDesSeances) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "L1");
  // Placed over weeks 1 to 3, the course gives three sessions, ranked 1 to 3.
  const uint32_t premier = Cours(Sem(1, 3), Sem(1, 3), TypeEtatCours::Pose, false, 0);
  for (uint32_t r : {prof, durand, classe}) Relation(premier, r, Sem(1, 3));
  TypeCoursXi c;
  // The subject is read back from the course so that the programme is made for the same one.
  TCours::Lire(premier, c);
  const uint32_t programme = curriculum::ProgrammeDuService(prof, "Service", c.matiere, {prof, durand, classe});
  ASSERT_NE(programme, 0u);
  // Intro takes ranks 1 and 2, so the session of rank 3 falls on Suite.
  const uint32_t contenus[2] = {curriculum::Contenu(programme, "Intro", 1, 2, "Les bases"),
                                curriculum::Contenu(programme, "Suite", 2, 5, "Approfondissement")};
  EXPECT_EQ(ProgrammeSeance(premier, 1, prof, false), programme);
  struct Cas {
    int32_t semaine, rang;
    uint32_t contenu;
  };
  for (const Cas& k : {Cas{1, 1, contenus[0]}, Cas{2, 2, contenus[0]}, Cas{3, 3, contenus[1]}}) {
    EXPECT_EQ(RangSeanceProgramme(premier, k.semaine, prof), k.rang) << k.semaine;
    EXPECT_EQ(ContenuSeance(premier, k.semaine, prof), k.contenu) << k.semaine;
  }
  EXPECT_EQ(ContenuSeance(premier, 3, durand), 0u);
  EXPECT_EQ(ContenusDeLaSeance(premier, 3), TCardinalDynArray{contenus[1]});
  EXPECT_EQ(TexteContenuSeance(premier, 3, false), "Suite");
  // The flag adds the description after the title, joined by a dash; several contents are then
  // separated by commas.
  EXPECT_EQ(TexteContenuSeance(premier, 3, true), "Suite - Approfondissement");
  EXPECT_EQ(TexteDesContenus({contenus[0], contenus[1]}, true), "Intro - Les bases, Suite - Approfondissement");
  EXPECT_FALSE(SeanceADocuments(premier, 3));
}

TEST_F(TextesCours, RangDesSeancesDUnEnseignement) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t groupe = Creer(TypeGenreRessource::Groupe, "G1");
  const uint32_t autreProf = Creer(TypeGenreRessource::Professeur, "Durand");
  // Three sessions from this course and one from b make 4 in mode 1. In time order they are a in
  // week 1, a in week 2, b in week 2 and a in week 3, so b ranks third.
  const uint32_t a = Cours(Sem(1, 3), Sem(1, 3), TypeEtatCours::Pose, false, 0);
  const uint32_t b = Cours(Sem(2, 2), Sem(2, 2), TypeEtatCours::Pose, false, 5);
  const uint32_t autre = Cours(Sem(2, 2), Sem(2, 2), TypeEtatCours::Pose, false, 1);
  const uint32_t nonPlace = Cours(Sem(2, 2), Sem(2, 2));
  for (uint32_t c : {a, b, nonPlace}) {
    Relation(c, prof, Sem(1, 52));
    Relation(c, groupe, Sem(1, 52));
  }
  // Same group but another teacher: mode 1 leaves this session out and mode 2 counts it. It stands
  // between a and b in week 2, so the total becomes 5 and b moves to rank 4.
  Relation(autre, autreProf, Sem(1, 52));
  Relation(autre, groupe, Sem(1, 52));
  struct Cas {
    uint32_t cours;
    int32_t semaine, mode, nombre, rang;
  };
  for (const Cas& k : {Cas{a, 2, 1, 4, 2}, Cas{b, 2, 1, 4, 3}, Cas{a, 1, 1, 4, 1}, Cas{b, 2, 2, 5, 4},
                       Cas{nonPlace, 2, 1, 0, 0}}) {
    // Starts at -1 so that the 0 expected for the unplaced course shows a written result.
    int32_t rang = -1;
    double premiere = 0, derniere = 0;
    EXPECT_EQ(TTextesCours::NombreSeances(k.cours, k.semaine, rang, premiere, derniere, k.mode), k.nombre)
        << k.cours << " " << k.mode;
    EXPECT_EQ(rang, k.rang) << k.cours << " " << k.mode;
    // With no session counted there are no first and last dates to compare.
    if (k.nombre) {
      EXPECT_LT(premiere, derniere);
    }
  }
}

TEST_F(TextesCours, PremiereSeanceDUnEnseignement) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  // Even without a programme or a placed session, the first week has rank 1.
  EXPECT_EQ(RangSeanceProgramme(cours, 1, Creer(TypeGenreRessource::Professeur, "Martin")), 1);
  EXPECT_EQ(ProgrammeSeance(cours, 1, 1, false), 0u);
  EXPECT_EQ(DateSeance(9999, 1), 0.0);
}

// A session not placed sorts among a service's sessions as held on the
// week's first working day, after that day's placed sessions; the lesson
// texts keep the week's last working day.
TEST_F(TextesCours, DateDesSeancesNonPlacees) {
  const uint32_t place = Cours(Sem(1, 3), Sem(1, 3), TypeEtatCours::Pose, false, 0);
  const uint32_t nonPlace = Cours(Sem(1, 3), Sem(1, 3));
  const TJoursOuvres jours(JoursLundiASamedi);
  const TDateTime rentree = EncoderDate(2025, 9, 1);
  TTempsVT::InstallerContexte(&jours, rentree, rentree + 364, 0);
  // The two rules for an unplaced session can be told apart only if the first and last working
  // days differ.
  ASSERT_LT(jours.PremierJour(), jours.DernierJour());
  for (int32_t semaine : {1, 3}) {
    const double premier = TJourVT::DateJourSemaine(jours.PremierJour(), semaine, TTempsVT::PremiereDate());
    const double dernier = TJourVT::DateJourSemaine(jours.DernierJour(), semaine, TTempsVT::PremiereDate());
    // 0.999 of a day falls just before midnight: late enough to follow that day's placed sessions,
    // and still under the next day, as checked below.
    EXPECT_DOUBLE_EQ(DateEnSemaine(nonPlace, semaine), premier + 0.999) << semaine;
    EXPECT_DOUBLE_EQ(DateSeance(nonPlace, semaine), dernier + 0.999) << semaine;
    EXPECT_DOUBLE_EQ(DateEnSemaine(place, semaine), DateSeance(place, semaine)) << semaine;
    // The order against a placed session is checked only when the grid has places in a day.
    if (PlacesParJour() != 0) {
      EXPECT_LT(DateEnSemaine(place, semaine), DateEnSemaine(nonPlace, semaine)) << semaine;
    }
    EXPECT_LT(DateEnSemaine(nonPlace, semaine), premier + 1) << semaine;
  }
  EXPECT_EQ(DateEnSemaine(9999, 1), 0.0);
  // The context was given the address of a local object, so it is cleared before that object goes.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

}  // namespace
}  // namespace vt::essai
