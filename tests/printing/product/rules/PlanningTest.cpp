// Plannings: the options' keys, the placement of the rows' courses (cut to
// the shown hours, chained days, rows without courses) and the day grids a
// planning print builds (chunks of rows, early page breaks with a class and
// its TD groups, one grid per day, holidays).

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/JoursGrilles.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;

// Sets bit j for day j, with Monday as 1: Jours({1, 3}) is 0b1010. A day listed twice changes
// nothing.
constexpr TypeEnsembleJours Jours(std::initializer_list<int> jours) {
  TypeEnsembleJours e = 0;
  for (int j : jours) e |= TypeEnsembleJours(1u << j);
  return e;
}

// Saves the options and loads them into a second object, so that a key written under one name and
// read under another would show. Plannings of courses own one rendering for each index; the other
// plannings share a single one, and the last part checks this by comparing addresses.
TEST(OptionsPlanning, KeysByKind) {
  TOptionsImprimablePlanning o(kPlanningCours);
  o.GrilleAImprimer = kPlanningParJour;
  o.JoursPlanning = Jours({1, 3});
  o.SansEnchainementDesJours = true;
  o.FixerRessourceTitre(2, 0x14);
  o.RenduCours(2).FixerRenduSalle(3, true);
  TProprietes p;
  o.Sauver(p);
  EXPECT_TRUE(p.Existe("RenduCoursPlanning.Diplome"));
  EXPECT_TRUE(p.Existe("RenduCoursPlanning.Salle"));
  TOptionsImprimablePlanning lu(kPlanningCours);
  lu.Charger(p);
  EXPECT_EQ(lu.GrilleAImprimer, kPlanningParJour);
  EXPECT_EQ(lu.JoursPlanning, Jours({1, 3}));
  EXPECT_TRUE(lu.SansEnchainementDesJours);
  EXPECT_EQ(lu.RessourceTitre(2), 0x14);
  // Index 0 was never set, so it must keep its default after the load while index 2 carries the
  // saved 0x14.
  EXPECT_EQ(lu.RessourceTitre(0), 2);
  EXPECT_EQ(lu.RenduCours(2).Rendu(kElementSalle), o.RenduCours(2).Rendu(kElementSalle));
  EXPECT_NE(&lu.RenduCours(1), &lu.RenduCours(0));

  TOptionsImprimablePlanning classes(kPlanningClasses);
  TProprietes q;
  classes.Sauver(q);
  EXPECT_FALSE(q.Existe("RenduCoursPlanning")) << "only the plannings of courses own other renderings";
  // Equal addresses mean that a change made through index 2 is also seen through index 0.
  EXPECT_EQ(&classes.RenduCours(2), &classes.RenduCours(0));
  EXPECT_TRUE(classes.JoursEnchaines());
  classes.GrilleAImprimer = kPlanningParJour;
  EXPECT_FALSE(classes.TranchesSemaines());
}

// Sets up a year, a grid of 20 slots a day, one subject and a default set of options that each
// test then changes. Days appear in two numberings: JoursPlanning uses bits with Monday as 1,
// while a course's place uses a day index with Monday as 0.
class Plannings : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
    // Week 1 starts on Monday 7 September 2026.
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    DefinirGrille(20, 10);
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("Maths");
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, maths));
    // Both bounds are shown: slots 2 to 15. A course from slot 14 with a length of 4 therefore
    // keeps slots 14 and 15 only.
    options.RenduGrille.HeureDebut = 2;
    options.RenduGrille.HeureFin = 15;
    // The same weeks as the courses made by CoursPlace, so that a course missing from a result is
    // missing because of its day, not its weeks.
    options.FixerDomaine(D::Plage(1, 4));
    options.JoursPlanning = Jours({1, 3});
  }
  // WalkTitlesStylesAndHolidays creates a JOURFERIE article, which needs this table besides those
  // of the base class.
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    BaseRelations::EnregistrerAutresTables();
  }
  // Undoes the global state in turn: the context that points at ouvres_, the course reader, then
  // the grid. The base's tear-down comes last, once none of these is installed any more.
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InstallerLecteurCoursMatierePerso({});
    InitialiserGrille();
    BaseRelations::TearDown();
  }
  // A placed course of weeks 1 to 4 at a place, for some resources.
  uint32_t CoursPlace(uint32_t place, uint32_t duree, std::vector<uint32_t> ressources) {
    const uint32_t n = Cours(Sem(1, 4), Sem(1, 4), E::Pose, false, place);
    TypeCoursXi c;
    // Cours() sets no length or subject here, so the article is read back, completed and written
    // whole; changing only the local copy would leave the stored course as it was.
    EXPECT_TRUE(TCours::Lire(n, c));
    c.duree = duree;
    c.matiere = maths;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    // The resources are tied to the course for weeks 1 to 4, the course's own weeks; these
    // relations decide the rows in which it appears.
    for (uint32_t r : ressources) Relation(n, r, Sem(1, 4));
    return n;
  }
  // Returns the placed courses in walk order, after Remplir and then Calculer. lignes and the
  // options are handed over by reference or address, so they must outlive the walk.
  std::vector<TypeCoursDansGrille> Places(const TypeLignesPlanning& lignes) {
    // Worked out again at each call from JoursPlanning, so a test can change the days between two
    // calls without leaving the useful positions out of step.
    options.RenduGrille.JoursUtiles = PositionsJoursOuvres(options.JoursPlanning);
    TCoursDansGrillePlanning cours(lignes, &options.Domaine(), options.JoursEnchaines());
    cours.Remplir(options, false);
    cours.Calculer(options);
    std::vector<TypeCoursDansGrille> v;
    while (cours.Suivant()) v.push_back(*cours.Courant());
    return v;
  }
  // Reduces the grids to their row counts, in the order in which they were built. This is enough
  // to show both where the rows are cut and how chunks and days are nested.
  std::vector<size_t> Lignes(TJoursGrilles& j) {
    std::vector<size_t> v;
    for (const auto& g : j.Grilles()) v.push_back(g.Lignes.size());
    return v;
  }
  // Makes new teachers at every call, each in a row of its own. Two calls give different resources
  // even though the names P0, P1 and so on repeat.
  TypeLignesPlanning Enseignants(int n) {
    TypeLignesPlanning lignes;
    for (int i = 0; i < n; ++i) lignes.push_back({Creer(G::Professeur, "P" + std::to_string(i))});
    return lignes;
  }

  TJoursOuvres ouvres_{JoursLundiASamedi};
  TOptionsImprimablePlanning options{kPlanningEnseignants};
  uint32_t maths = 0;
};

// A place is day index x 20 + slot. The first course covers Monday slots 1 to 3 and is cut to 2
// and 3, giving start 2 and length 2. Wednesday's course is at 2 x 20 + 4 = 44 when days are
// chained. Without chaining it becomes slot 4 and moves ahead of the course at 14, since a row's
// courses come out by start.
TEST_F(Plannings, CoursesOfEachRowPlacedInTheShownHoursAndDays) {
  const uint32_t a = Creer(G::Professeur, "A"), b = Creer(G::Professeur, "B");
  CoursPlace(0 * 20 + 1, 3, {a});   // Monday, one slot before the first shown
  CoursPlace(2 * 20 + 4, 2, {b});   // Wednesday
  CoursPlace(1 * 20 + 4, 2, {a});   // Tuesday: not a planning day
  CoursPlace(0 * 20 + 14, 4, {b});  // Monday, past the last shown slot
  struct Attendu {
    int32_t tranche;
    uint32_t debut, duree;
  };
  auto verifier = [&](const char* nom, std::vector<Attendu> attendus) {
    const auto places = Places({{a}, {b}});
    // An assertion that fails here leaves only the lambda, but that is enough to keep the loop
    // from indexing past the end of either list.
    ASSERT_EQ(places.size(), attendus.size()) << nom;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].Tranche, attendus[i].tranche) << nom << " " << i;
      EXPECT_EQ(places[i].Debut, attendus[i].debut) << nom << " " << i;
      EXPECT_EQ(places[i].Duree, attendus[i].duree) << nom << " " << i;
    }
  };
  // Chained days: Wednesday's columns follow Monday's (day index x 20 + slot).
  verifier("chained", {{1, 2, 2}, {2, 14, 2}, {2, 44, 2}});
  options.SansEnchainementDesJours = true;
  verifier("one day's slots", {{1, 2, 2}, {2, 4, 2}, {2, 14, 2}});
  options.GrilleAImprimer = 2;
  EXPECT_TRUE(Places({{a}, {b}}).empty()) << "a grid without rows receives no course";
}

// The two nested modes give the same number of grids in a different order. With 25 rows and 3
// days, unchained days print each chunk for every day before the next chunk (10, 10, 10, ... 5, 5,
// 5), while one planning per day prints all the chunks of a day before the next day (10, 10, 5
// three times).
TEST_F(Plannings, RowsCutIntoGridsByCountDaysAndClasses) {
  const TypeLignesPlanning vingtCinq = Enseignants(25);
  options.JoursPlanning = Jours({1, 2, 3});
  struct Cas {
    const char* nom;
    bool sautAnticipe, sansEnchainement;
    uint8_t grille;
    std::vector<size_t> lignes;
  };
  const Cas cas[] = {
      {"chained days, 10 rows a grid", false, false, kPlanningJoursChoisis, {10, 10, 5}},
      {"one resource a grid", true, false, kPlanningJoursChoisis, std::vector<size_t>(25, 1)},
      {"one grid per day of each chunk", false, true, kPlanningJoursChoisis, {10, 10, 10, 10, 10, 10, 5, 5, 5}},
      {"one planning per day", false, false, kPlanningParJour, {10, 10, 5, 10, 10, 5, 10, 10, 5}},
  };
  // The options belong to the fixture and outlive a row, so all three settings are written each
  // time.
  for (const Cas& c : cas) {
    options.AutoriserSautPageAnticipe = c.sautAnticipe;
    options.SansEnchainementDesJours = c.sansEnchainement;
    options.GrilleAImprimer = c.grille;
    TJoursGrilles j(kPlanningEnseignants);
    j.Construire(vingtCinq, options);
    EXPECT_EQ(Lignes(j), c.lignes) << c.nom;
  }
  options.GrilleAImprimer = kPlanningJoursChoisis;
  options.SansEnchainementDesJours = true;
  options.AutoriserSautPageAnticipe = false;
  TJoursGrilles j(kPlanningEnseignants);
  // Twelve rows make chunks of 10 and 2, each over 3 days: grids 0 to 2 are the first chunk and 3
  // to 5 the second. A group starts with a chunk, so grids 0 and 3 open one and grid 2 does not.
  j.Construire(Enseignants(12), options);
  ASSERT_EQ(j.Grilles().size(), 6u);
  EXPECT_EQ(j.Grilles()[0].Jours, Jours({1}));
  EXPECT_TRUE(j.Grilles()[0].DebutGroupe);
  EXPECT_EQ(j.Grilles()[2].Jours, Jours({3}));
  EXPECT_FALSE(j.Grilles()[2].DebutGroupe);
  EXPECT_TRUE(j.Grilles()[3].DebutGroupe);

  options.JoursPlanning = 0;
  TJoursGrilles vide(kPlanningEnseignants);
  vide.Construire(vingtCinq, options);
  EXPECT_TRUE(vide.Grilles().empty()) << "no day, no grid";
  options.JoursPlanning = Jours({1});
  vide.Construire({}, options);
  EXPECT_TRUE(vide.Grilles().empty()) << "no row, no grid";
}

// A class and its TD groups count as one block of four rows, and the teacher starts a new grid.
// The block does not override the row limit: with 2 rows a grid it is cut into 2 and 2, and the
// teacher still does not fill up a grid begun by the class.
TEST_F(Plannings, EarlyPageBreaksKeepAClassWithItsTDGroups) {
  const uint32_t classe = Creer(G::Classe, "3A");
  const uint32_t partition = Partition(classe, "Groupes");
  TypeLignesPlanning lignes{{classe}};
  // The partition ties each TD group to the class; this is what makes them one block.
  for (const char* nom : {"3A1", "3A2", "3A3"}) lignes.push_back({Creer(G::TD, nom, "", "", partition)});
  lignes.push_back({Creer(G::Professeur, "DURAND")});
  options.AutoriserSautPageAnticipe = true;
  TJoursGrilles j(kPlanningClasses);
  j.Construire(lignes, options);
  EXPECT_EQ(Lignes(j), (std::vector<size_t>{4, 1}));
  options.AutoriserSautPageAnticipe = true;
  options.NbLignesParGrille = 2;
  TJoursGrilles deux(kPlanningClasses);
  deux.Construire(lignes, options);
  EXPECT_EQ(Lignes(deux), (std::vector<size_t>{2, 2, 1}));
}

// A row is useful only if a course falls on a shown day. B has a course, but on Tuesday, and the
// planning shows Monday and Wednesday, so B goes out together with C, which has none.
TEST_F(Plannings, RowsWithoutCoursesRemovedWhenOnlyUsefulTranches) {
  const uint32_t a = Creer(G::Professeur, "A"), b = Creer(G::Professeur, "B"), c = Creer(G::Professeur, "C");
  CoursPlace(2, 2, {a});
  CoursPlace(1 * 20 + 4, 2, {b});  // Tuesday only
  TypeLignesPlanning lignes{{a}, {b}, {c}};
  options.RenduGrille.SeulementTranchesUtiles = true;
  TJoursGrilles j(kPlanningEnseignants);
  j.Construire(lignes, options);
  ASSERT_EQ(j.Grilles().size(), 1u);
  EXPECT_EQ(j.Grilles()[0].Lignes, TypeLignesPlanning{{a}});
  options.RenduGrille.SeulementTranchesUtiles = false;
  EXPECT_TRUE(options.AutoriserSautPageAnticipe) << "a planning of the chosen days breaks pages early";
  // With early breaks left on, three teachers would give three grids of one row; turning them off
  // lets the count of 3 show that no row was removed.
  options.AutoriserSautPageAnticipe = false;
  TJoursGrilles toutes(kPlanningEnseignants);
  toutes.Construire(lignes, options);
  EXPECT_EQ(Lignes(toutes), (std::vector<size_t>{3}));
}

// Rows are numbered from 1 in the order given: class, TD group, teacher. Row 4 is past the end and
// gets an empty label. FiltreCours changes how a TD group's row looks: with 2 it has its own name
// in italics, with 1 it takes the name and the bold style of its class.
TEST_F(Plannings, WalkTitlesStylesAndHolidays) {
  const uint32_t classe = Creer(G::Classe, "3A");
  const uint32_t td = Creer(G::TD, "3A1", "", "", Partition(classe, "Groupes"));
  const uint32_t prof = Creer(G::Professeur, "DURAND");
  // Monday 7 September 2026 (week 1) is a holiday; the grid covers week 1 only.
  TypeJourFerieXi f;
  InitialiserJourFerie(f);
  // Start and end are the same day, so only Monday is a holiday and Wednesday's background stays
  // empty.
  f.DateDebut = f.DateFin = EncoderDate(2026, 9, 7);
  uint32_t n = 0;
  ASSERT_FALSE(Table("JOURFERIE")->CreerArticle(&f, n));
  // One week only, so that day index 0 stands for a single date, 7 September.
  options.FixerDomaine(D::Plage(1, 1));
  TJoursGrilles j(kPlanningClasses);
  j.Construire({{classe}, {td}, {prof}}, options);
  ASSERT_EQ(j.Grilles().size(), 1u);
  // Positionner takes a grid number starting at 1, while Grilles() is indexed from 0.
  j.Positionner(1);
  EXPECT_FALSE(j.EstTermine());
  EXPECT_EQ(j.GrilleCourante(), 1u);
  options.FiltreCours = 2;
  EXPECT_EQ(j.StyleTranche(1, options), kStyleGras);
  EXPECT_EQ(j.StyleTranche(2, options), kStyleItalique);
  EXPECT_EQ(j.StyleTranche(3, options), options.StyleTranches);
  EXPECT_EQ(j.LibelleTranche(2, false, options), "3A1");
  options.FiltreCours = 1;
  EXPECT_EQ(j.LibelleTranche(2, false, options), "3A") << "a TD group's row is named after its class";
  EXPECT_EQ(j.StyleTranche(2, options), kStyleGras);
  EXPECT_EQ(j.LibelleTranche(4, false, options), "");
  EXPECT_EQ(j.TexteFond(0, 0, options), ImpressionSupGrilleFerie.Texte()) << "Monday of week 1";
  EXPECT_EQ(j.TexteFond(0, 2, options), "");
  // Moving past the only grid is what ends the walk; EstTermine was still false while standing on
  // it.
  j.Suivante();
  EXPECT_TRUE(j.EstTermine());
}

}  // namespace
}  // namespace vt::essai
