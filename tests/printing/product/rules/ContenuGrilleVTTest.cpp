// The courses of a printed timetable grid: which are placed and where, their
// colours, the texts of a block, the lesson-number mark.

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "domain/InstallationCrochets.h"
#include "data/textes/TextesRessources.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;

// Places courses on a printed timetable grid and checks the resulting blocks, colours, texts and
// lesson numbers. The fixture prepares the calendar, a day of 20 places, four resources and a
// subject; the tests add courses by their place in the week, so place 64 is Thursday (64 / 20 = 3)
// at place 4. A grid is built from the options, filled by Remplir, laid out by Calculer, then
// walked with Suivant, and the colour and text calls read the current course. GrilleAImprimer is
// read when the grid is built, so it must be set before.
struct Place {
  uint32_t cours;
  int32_t tranche;
  uint32_t debut, duree;
  friend bool operator==(const Place&, const Place&) = default;
};
// Lets a failed comparison print a block as, for instance, {12 t3 @64+2}: course, slice, start and
// duration.
std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << "{" << p.cours << " t" << p.tranche << " @" << p.debut << "+" << p.duree << "}";
}

class PlacementImpression : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
    // Week 1 starts on Monday 7 September 2026.
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    DefinirGrille(20, 10);
    dupont = Creer(G::Professeur, "DUPONT");
    martin = Creer(G::Professeur, "MARTIN");
    salle = Salle("B12");
    classe = Creer(G::Classe, "3A");
    maths = Matiere("Maths", 0x0000FF);
    // Both bounds are included, so 0 to 19 covers the whole day and nothing is clipped unless a
    // test narrows the hours.
    options.RenduGrille.HeureDebut = 0;
    options.RenduGrille.HeureFin = 19;
    options.FixerDomaine(TypeDomaineHebdomadaire::Plage(1, 10));
  }
  void TearDown() override {
    PortsLibellesRendu() = {};
    InstallerLecteurCoursMatierePerso({});
    // The calendar context was given the address of ouvres_, a member of this fixture, so it has
    // to be cleared before the fixture is destroyed.
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
    BaseRelations::TearDown();
  }

  uint32_t Matiere(const std::string& libelle, uint32_t couleur, bool nonImprimable = false) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    // The code is the first three characters of the label, "Mat" for "Maths".
    m.Code.Definir(libelle.substr(0, 3));
    m.Libelle.Definir(libelle);
    m.Couleur = couleur;
    m.NonImprimable = nonImprimable;
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  // A course of the resources at a place of the week.
  uint32_t CoursPlace(uint32_t place, uint32_t duree, std::vector<uint32_t> ressources, E etat = E::Pose,
                      uint64_t semaines = Sem(1, 30), uint32_t matiere = 0) {
    const uint32_t n = Cours(semaines, semaines, etat, false, place);
    // The course is created first, then read back and modified, because the creating helper takes
    // neither a duration nor a subject.
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.duree = duree;
    // Subject 0 stands for the fixture's own maths.
    c.matiere = matiere ? matiere : maths;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    // The links cover the same weeks as the course, so a course is never present without its
    // resources in some weeks.
    for (uint32_t r : ressources) Relation(n, r, semaines);
    return n;
  }
  std::unique_ptr<TCoursDansGrilleEmploi> Grille(uint32_t ressource, uint8_t periode = 0,
                                                 TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10)) {
    TTableauIndices ressources;
    ressources.AjouterFin(ressource);
    return std::make_unique<TCoursDansGrilleEmploi>(false, periode, semaines, options.GrilleAImprimer == 3,
                                                    ressources, ressource);
  }
  std::vector<Place> Placer(uint32_t ressource, uint8_t periode = 0,
                            TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10)) {
    auto g = Grille(ressource, periode, semaines);
    g->Remplir(options, false);
    g->Calculer(options);
    std::vector<Place> vu;
    // AvantPremier stands before the first block, so Suivant has to succeed once before Courant is
    // read.
    for (g->AvantPremier(); g->Suivant();) {
      const TypeCoursDansGrille& c = *g->Courant();
      vu.push_back({c.NumeroCours, c.Tranche, c.Debut, c.Duree});
    }
    return vu;
  }
  // The items of the block of a course in a resource's grid.
  TypeInfosCours Infos(uint32_t ressource, uint32_t cours) {
    // A new grid is built on each call, so changes made to the options or to the course between
    // two calls are seen.
    auto g = Grille(ressource);
    g->Remplir(options, false);
    g->Calculer(options);
    for (g->AvantPremier(); g->Suivant();)
      if (g->NumeroCours() == cours) {
        TypeInfosCours infos;
        g->InfosCours(options, infos);
        return infos;
      }
    ADD_FAILURE() << "course " << cours << " not in the grid";
    return {};
  }

  TJoursOuvres ouvres_{JoursLundiASamedi};
  TOptionsImprimableEmploi options;
  uint32_t dupont = 0, martin = 0, salle = 0, classe = 0, maths = 0;
};

TEST_F(PlacementImpression, CoursesClippedAndLeftOut) {
  const uint32_t cache = Matiere("Cache", 0xFFFFFF, true);
  options.RenduGrille.HeureDebut = 2;
  options.RenduGrille.HeureFin = 17;
  options.RenduGrille.JoursUtiles = {0, 1, 3};
  const uint32_t avant = CoursPlace(0, 4, {dupont});                       // Monday 0-3: starts before the hours
  const uint32_t apres = CoursPlace(20 + 16, 4, {dupont});                 // Tuesday 16-19: ends after them
  CoursPlace(40 + 4, 2, {dupont});                                          // Wednesday: not a useful day
  CoursPlace(60 + 0, 2, {dupont});                                          // Thursday 0-1: wholly before
  CoursPlace(60 + 18, 2, {dupont});                                         // Thursday 18-19: wholly after
  CoursPlace(60 + 6, 2, {dupont}, E::APoser);                               // not placed
  CoursPlace(60 + 8, 2, {dupont}, E::Pose, Sem(1, 30), cache);              // a subject not printed
  CoursPlace(60 + 10, 2, {dupont}, E::Pose, Sem(20, 30));                   // other weeks
  const uint32_t impose = CoursPlace(60 + 12, 2, {dupont}, E::Impose);
  CoursPlace(60 + 14, 2, {martin});                                         // another resource's
  // Hours 2 to 17 cut Monday 0-3 down to 2-3 and Tuesday 16-19 down to 16-17, so both blocks keep
  // 2 of their 4 places. The slice stays the day of the week: Thursday is 3 even though Wednesday
  // is not shown.
  const std::vector<Place> attendu = {{avant, 0, 2, 2}, {apres, 1, 16, 2}, {impose, 3, 12, 2}};
  EXPECT_EQ(Placer(dupont), attendu);
}

TEST_F(PlacementImpression, WeeksAsLinesAndMonths) {
  // Monday 2-3 and Thursday 4-5 of weeks 3 to 5.
  const uint32_t lundi = CoursPlace(2, 2, {dupont}, E::Pose, Sem(3, 5));
  const uint32_t jeudi = CoursPlace(60 + 4, 2, {dupont}, E::Pose, Sem(3, 5));

  options.GrilleAImprimer = 3;
  // With weeks as lines the slice is the week number and the start counts from the beginning of
  // the week, so Thursday's course keeps 60 + 4 = 64.
  const std::vector<Place> semaines = {{lundi, 3, 2, 2},  {jeudi, 3, 64, 2}, {lundi, 4, 2, 2},
                                       {jeudi, 4, 64, 2}, {lundi, 5, 2, 2},  {jeudi, 5, 64, 2}};
  EXPECT_EQ(Placer(dupont, 0, TypeDomaineHebdomadaire::Plage(1, 10)), semaines);

  // Month 1 is September: week 4 runs from Monday 28 September to Sunday
  // 4 October, so its Thursday is in October.
  options.GrilleAImprimer = 4;
  // In a month grid the slice is the day of the month and the start counts within the day, so 64
  // becomes 4. Week 3 starts on 7 + 14 = 21 September, which puts its Thursday on the 24th and the
  // next Monday on the 28th.
  const std::vector<Place> septembre = {{lundi, 21, 2, 2}, {jeudi, 24, 4, 2}, {lundi, 28, 2, 2}};
  // The period number selects the month here, so the domain of weeks can be empty.
  EXPECT_EQ(Placer(dupont, 1, DomaineVide), septembre);
  const std::vector<Place> octobre = {{jeudi, 1, 4, 2}, {lundi, 5, 2, 2}, {jeudi, 8, 4, 2}};
  EXPECT_EQ(Placer(dupont, 2, DomaineVide), octobre);

  std::vector<int32_t> tranches;
  options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  // 1 October 2026 is a Thursday: 2 weekdays in that first week and 4 full weeks of 5 make 22. The
  // last is Friday 30, as Saturday 31 is not among the useful days.
  TCoordsUtilesEmploi(DomaineVide, 2).ListerTranches(options, tranches);
  EXPECT_EQ(tranches.size(), 22u) << "the weekdays of October 2026";
  EXPECT_EQ(tranches.front(), 1);
  EXPECT_EQ(tranches.back(), 30);
}

TEST_F(PlacementImpression, StopsAtTheFirstCourse) {
  CoursPlace(2, 2, {dupont});
  CoursPlace(4, 2, {dupont});
  auto g = Grille(dupont);
  // Both courses qualify, but the second argument ends the filling at the first one found. Nombre
  // can be read without Calculer.
  g->Remplir(options, true);
  EXPECT_EQ(g->Nombre(), 1);
}

TEST_F(PlacementImpression, Colours) {
  const uint32_t cours = CoursPlace(2, 2, {dupont});
  auto g = Grille(dupont);
  g->Remplir(options, false);
  g->Calculer(options);
  ASSERT_TRUE(g->Suivant());
  // The colours are worked out from the options at each call, so one grid serves for all the modes
  // below.
  options.RenduGrille.CouleurCoursUni = 0xAFFFFF;
  struct Cas {
    uint8_t mode;
    uint32_t fond, texte;
  };
  // The subject is red: white reads on it.
  const Cas cas[] = {{0, 0xFFFFFF, 0}, {1, 0x0000FF, 0xFFFFFF}, {2, 0xFFFFFF, 0x0000FF},
                     {3, 0xAFFFFF, 0}, {8, 0xFFFFFF, 0}};
  // The subject's colour is the background in mode 1 and the text in mode 2; mode 3 takes the
  // uniform colour, while 0 and 8 give black on white.
  for (const Cas& c : cas) {
    options.CouleurCours = c.mode;
    // Neither output is expected to be 1, so a colour left unset would show.
    uint32_t fond = 1, texte = 1;
    g->Couleurs(options, fond, texte);
    EXPECT_EQ(fond, c.fond) << int(c.mode);
    EXPECT_EQ(texte, c.texte) << int(c.mode);
  }
  EXPECT_EQ(g->NumeroCours(), cours);
}

// A new subject keeps the button face, a system colour: it prints as the
// screen shows it (light grey under black text), not as its index byte
// (near-black under white).
TEST_F(PlacementImpression, SystemColourOfANewSubjectPrintsAsOnScreen) {
  TypeMatiereXi neuve;
  InitialiserMatiere(neuve);
  const uint32_t couleurNeuve = neuve.Couleur;
  ASSERT_EQ(couleurNeuve, 0xFF00000Fu);
  CoursPlace(2, 2, {dupont}, E::Pose, Sem(1, 30), Matiere("Histoire", couleurNeuve));
  auto g = Grille(dupont);
  g->Remplir(options, false);
  g->Calculer(options);
  ASSERT_TRUE(g->Suivant());
  uint32_t fond = 1, texte = 1;
  options.CouleurCours = 1;
  g->Couleurs(options, fond, texte);
  EXPECT_EQ(fond, 0xF0F0F0u);
  EXPECT_EQ(texte, 0u);
  // In mode 2 the system colour is resolved in the same way, then used as it is for the text on
  // white.
  options.CouleurCours = 2;
  g->Couleurs(options, fond, texte);
  EXPECT_EQ(fond, 0xFFFFFFu);
  EXPECT_EQ(texte, 0xF0F0F0u);
}

TEST_F(PlacementImpression, BlockTexts) {
  // MARTIN is linked before DUPONT but printed after, so the order of the names does not come from
  // the order of linking.
  const uint32_t cours = CoursPlace(2, 2, {martin, dupont, classe, salle});
  const uint8_t nl = kEnchainementNouvelleLigne, ml = kEnchainementMemeLigne;
  using I = std::vector<TypeInfoCours>;
  // Default rendering: the subject bold, the teachers on one line, the
  // classes, the rooms in italic; the printed resource is left out.
  EXPECT_EQ(Infos(classe, cours), (I{{"Maths", kStyleGras, nl}, {"DUPONT", 0, nl}, {"MARTIN", 0, ml},
                                     {"3A", 0, nl}, {"B12", kStyleItalique, nl}}));
  EXPECT_EQ(Infos(dupont, cours),
            (I{{"Maths", kStyleGras, nl}, {"MARTIN", 0, nl}, {"3A", 0, nl}, {"B12", kStyleItalique, nl}}));
  EXPECT_EQ(Infos(salle, cours),
            (I{{"Maths", kStyleGras, nl}, {"DUPONT", 0, nl}, {"MARTIN", 0, ml}, {"3A", 0, nl}}));

  // The user's order, elements switched off, the head count, the labels of
  // the print layer.
  TRenduCoursVT& rendu = options.Rendu();
  // Moves the room in front of the subject. Rendu gives a reference, so these changes stay in
  // options for the later calls.
  rendu.Ordre.Deplacer(kElementSalle, kElementMatiere, true);
  // Switching this element off is what removes the class "3A" from the expected texts.
  rendu.Element(kElementDiplome).Actif = false;
  rendu.Element(kElementEffectif).Actif = true;
  PortsLibellesRendu().Enseignant = [](uint32_t r, uint8_t) { return "M. " + NomRessource(r); };
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(cours, c));
  // A head count of 1 takes the singular, and 24 below takes the plural.
  c.effectif = 1;
  ASSERT_FALSE(Cours()->ModifierArticle(cours, &c));
  EXPECT_EQ(Infos(dupont, cours), (I{{"B12", kStyleItalique, nl}, {"Maths", kStyleGras, nl}, {"M. MARTIN", 0, nl},
                                     {"1 étudiant", 0, nl}}));
  c.effectif = 24;
  ASSERT_FALSE(Cours()->ModifierArticle(cours, &c));
  EXPECT_EQ(Infos(dupont, cours).back().Texte, "24 étudiants");
}

TEST_F(PlacementImpression, LessonNumberOfAOneWeekGrid) {
  const uint32_t lundi = CoursPlace(2, 2, {dupont});
  const uint32_t mardi = CoursPlace(22, 2, {dupont});
  auto numero = [&](uint32_t cours, TypeDomaineHebdomadaire semaines) {
    auto g = Grille(dupont, 0, semaines);
    g->Remplir(options, false);
    g->Calculer(options);
    for (g->AvantPremier(); g->Suivant();)
      if (g->NumeroCours() == cours) return g->EtiquetteSeance(options).Numero;
    // A course not found gives -1, which cannot be mistaken for 0, the answer when no number
    // applies.
    return -1;
  };
  const TypeDomaineHebdomadaire semaine3 = TypeDomaineHebdomadaire::Plage(3, 3);
  EXPECT_EQ(numero(lundi, semaine3), 0) << "not asked";
  options.Rendu().NumeroSeance = true;
  EXPECT_EQ(numero(lundi, TypeDomaineHebdomadaire::Plage(3, 4)), 0) << "two weeks";
  // Only the order is checked: both courses have the same teacher and subject, and Tuesday's
  // lesson follows Monday's in the week.
  const int32_t a = numero(lundi, semaine3), b = numero(mardi, semaine3);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
}

}  // namespace
}  // namespace vt::essai
