// The weekly and general plannings over a small base: their sizes, the
// courses drawn on every week line, the rows a general planning keeps from
// one opening to the next, and what the planner sees (saved as pictures).

#include <QTest>
#include <QDir>
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/Patience.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/PortsPlacement.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include <QTabBar>
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/TriRessources.h"
#include <QMenu>
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Opens the planning windows over a small test base and compares the course blocks of each line
// with what was placed. A place number runs through the week with 20 places per day, so 25 is
// place 5 of Tuesday, and a block is its start place, its length and its courses. Much of what the
// windows use is shared: the user's settings, the course sheet, the kept rows of the general
// planning, the day shown and the static hooks. The fixture resets the settings and the kept rows.
// A test that changes the sheet, the day or a hook has to put it back itself, or the next test
// starts from it.
class Plannings : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    TParametresUtilisateur& p = ParametresUtilisateur();
    p.DefinirPremierJourAffiche(1);
    p.DefinirDernierJourAffiche(6);
    p.DefinirNombreJoursAffiches(6);
    // Week 5 is left out so that line index and week number part ways: index 3 is week 4, but
    // index 4 is week 6.
    p.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 4).Inclure(6));
  }
  // The general planning's rows outlive its window and the settings are global, so both are
  // cleared here. The base goes last, in the reverse order of SetUp.
  void TearDown() override {
    TFicheAffichagePlanningGeneral::ViderRessources();
    ReinitialiserParametresUtilisateur();
    BaseGrille::TearDown();
  }
  // A picture that cannot be kept fails the test under its file name, but the test goes on.
  static void Enregistrer(QWidget& w, const char* nom) {
    EXPECT_TRUE(vt::essai::GarderCapture(w.grab(), nom)) << nom;
  }
};

TEST_F(Plannings, PlanningHebdomadaireUneLigneParSemaine) {
  const uint32_t a = CoursPlace(2, 4);                               // Monday, weeks 1-30
  // Place 25 is 1 × 20 + 5. Being in week 2 alone, this course must show up on line index 1 and
  // nowhere else.
  const uint32_t b = CoursPlace(25, 3, E::Pose, Sem(2, 2), {}, anglais);  // Tuesday, week 2 only
  TFicheAffichagePlanningHebdomadaire f(nullptr, 3);
  EXPECT_EQ(TFicheAffichagePlanningHebdomadaire::Instance(), &f);
  f.resize(1000, 420);
  f.show();
  // Visibility checks and pictures need a window that is really on screen, so the test stops here
  // if it never appears.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.AfficherPlanning(prof);
  TGrilleZoom& g = *f.Grille();
  // The lines follow the selected weeks, including the gap at 5, and not a plain run from the
  // first to the last.
  EXPECT_EQ(f.SemainesLignes(), (std::vector<int32_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.ColCount(), 6 * 20) << "days shown × places per day";
  EXPECT_EQ(g.VisibleCol(), 6 * 20);
  ASSERT_EQ(g.NombreLignes(), 5);
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(Blocs(g, 0), (std::vector<Bloc>{{2, 4, {a}}}));
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{2, 4, {a}}, {25, 3, {b}}})) << "week 2 holds both";
  EXPECT_EQ(Blocs(g, 4), (std::vector<Bloc>{{2, 4, {a}}}));
  EXPECT_EQ(g.TitreLignes().size(), 5);
  EXPECT_TRUE(f.Titre()->Caption().startsWith("DUPONT - ")) << f.Titre()->Caption().toStdString();
  // The dates in the cells' hints only when the planner asked for them.
  EXPECT_TRUE(f.TexteDateCellule(0, 0).isEmpty()) << "dates turned off";
  // The window is already open and filled when the setting changes; the next call for the text
  // takes it into account without a reload.
  ParametresUtilisateur().DefinirDateDansHintGrille(true);
  const QString date = f.TexteDateCellule(0, 0);
  EXPECT_FALSE(date.isEmpty());
  EXPECT_FALSE(date.startsWith("au ")) << "one day has no range word: " << date.toStdString();
  // The arguments are column and row. Here a row is a week and there are five, so row 9 has no
  // date.
  EXPECT_TRUE(f.TexteDateCellule(0, 9).isEmpty()) << "no such week line";
  // Lets pending events, painting among them, run before the picture is taken.
  QTest::qWait(20);
  Enregistrer(f, "planning_hebdomadaire.png");

  // The week lines are built under the planning's wait window.
  std::vector<std::string> attentes;
  // Starts from a copy of the installed hooks and replaces one, so the others go on working.
  TCrochetsPatience crochets = CrochetsPatience();
  // The replacement must call the routine, because the routine builds the lines. The count of 5
  // checked further down shows that the work was really done inside the wait.
  crochets.Patienter2 = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  };
  const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
  f.AfficherPlanning(prof);
  // The former hooks come back before the checks, so that nothing later calls a lambda that refers
  // to this test's locals.
  InstallerCrochetsPatience(avant);
  EXPECT_EQ(attentes, std::vector<std::string>{EcrAffPlanningMessageAttente.Texte()});
  EXPECT_EQ(g.NombreLignes(), 5);

  // Fewer days in view than shown: the grid scrolls over the rest.
  ParametresUtilisateur().DefinirNombreJoursAffiches(3);
  f.AfficherPlanning(prof);
  EXPECT_EQ(g.VisibleCol(), 3 * 20);

  // A resource without a name, or none, leaves the grid hidden.
  const uint32_t sansNom = Creer(G::Professeur, "", "X");
  f.AfficherPlanning(sansNom);
  EXPECT_FALSE(g.isVisible());
  f.AfficherPlanning(0);
  EXPECT_FALSE(g.isVisible());
  EXPECT_TRUE(f.Titre()->Caption().startsWith(" ")) << "an empty text starts with a space";
}

// The width asked beside the list follows the main window's seven width
// classes (the narrowest monitor leaves the list room).
TEST_F(Plannings, PlanningHebdomadaireLargeurSelonLaFenetre) {
  struct Cas {
    int fenetre, largeur;
  };
  // One window width for each of the seven classes, paired with the planning width expected: a 500
  // wide window gives 400, a 1700 wide one 1300.
  for (const Cas c : {Cas{500, 400}, Cas{700, 540}, Cas{900, 700}, Cas{1100, 850}, Cas{1200, 950}, Cas{1400, 1050},
                      Cas{1700, 1300}}) {
    QWidget fenetre;
    fenetre.resize(c.fenetre, 800);
    TFicheAffichagePlanningHebdomadaire f(&fenetre, 3);
    // Starts as true so that the false checked below can only come from the call.
    bool sansSeparateur = true;
    const QSize voulue = f.CalculerDimensions(TClasseTaille::Moyenne, QRect(0, 0, c.fenetre, 700), sansSeparateur);
    EXPECT_EQ(voulue.width(), c.largeur) << c.fenetre;
    EXPECT_FALSE(sansSeparateur);
  }
}

TEST_F(Plannings, PlanningHebdomadaireMessageSelonListe) {
  struct Cas {
    int32_t genre;
    const char* debut;
  };
  // The kind passed to the window picks the text. Kind 8 has none of its own, and an empty text
  // shows as a single space.
  for (const Cas& c : std::vector<Cas>{{3, "Sélectionnez un enseignant"}, {4, "Sélectionnez un diplôme"},
                                       {7, "Sélectionnez une salle"}, {8, " "}}) {
    TFicheAffichagePlanningHebdomadaire f(nullptr, c.genre);
    EXPECT_TRUE(f.Message()->text().startsWith(QString::fromUtf8(c.debut))) << c.genre;
    f.Actualiser(1);
    // The window is never shown in this test, so isVisible would be false for its children
    // whatever their state. isVisibleTo tells what would appear if it were.
    EXPECT_TRUE(f.Message()->isVisibleTo(&f)) << "no list, no selection";
    EXPECT_FALSE(f.Titre()->isVisibleTo(&f));
  }
  // Each window of the loop is destroyed at the end of its turn, and the last one must not leave a
  // dangling instance behind.
  EXPECT_EQ(TFicheAffichagePlanningHebdomadaire::Instance(), nullptr);
}

TEST_F(Plannings, PlanningHebdomadaireMontreLeCoursDeLaFiche) {
  CoursPlace(2, 4);
  // This course still has to be placed; it belongs to weeks 1 to 4, which are among the selected
  // weeks.
  const uint32_t aPoser = CoursPlace(0, 2, E::APoser, Sem(1, 4));
  TFicheAffichagePlanningHebdomadaire f(nullptr, 3);
  f.resize(1000, 420);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // The sheet is emptied onto the selected weeks before the course is loaded, so that it holds
  // this course alone when the selection is shown.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  FicheCours().ChargerCours(aPoser, true, false);
  f.AfficherSelection({prof});
  EXPECT_TRUE(f.Titre()->isVisible());
  EXPECT_FALSE(f.Message()->isVisible());
  // Stops the test on a missing marker, since the next line dereferences it.
  ASSERT_NE(f.Grille()->BlocDeplacement(), nullptr);
  EXPECT_TRUE(f.Grille()->BlocDeplacement()->EstVisible()) << "a course to place is marked at its best place";
  Enregistrer(f, "planning_hebdomadaire_a_placer.png");

  f.AfficherSelection({});
  EXPECT_FALSE(f.Titre()->isVisible());
  EXPECT_TRUE(f.Message()->isVisible());
  // The sheet is shared by the whole program; without this the next test would find the course
  // still loaded.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
}

TEST_F(Plannings, PlanningHebdomadaireSemainesEnColonnes) {
  const uint32_t a = CoursPlace(2, 4);
  // Set before the window is built. Weeks then become columns and places run downwards, so the row
  // and column counts trade their roles: 5 columns and 120 rows.
  ParametresUtilisateur().DefinirJoursVerticaux(true);
  TFicheAffichagePlanningHebdomadaire f(nullptr, 3);
  f.resize(900, 700);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.AfficherPlanning(prof);
  TGrilleZoom& g = *f.Grille();
  EXPECT_TRUE(f.SemainesEnColonnes());
  EXPECT_EQ(g.Orientation(), 2);
  EXPECT_EQ(g.ColCount(), 5) << "one column per displayed week";
  EXPECT_EQ(g.RowCount(), 6 * 20) << "days shown × places per day down the grid";
  EXPECT_EQ(g.VisibleCol(), 6) << "up to five week columns, six columns' room";
  EXPECT_EQ(g.TitreColonnes().size(), 5);
  ASSERT_EQ(g.NombreLignes(), 5);
  // The lines are still counted by week although they are drawn as columns: index 3 is week 4.
  // Places keep the same numbers too.
  EXPECT_EQ(Blocs(g, 3), (std::vector<Bloc>{{2, 4, {a}}}));
  // The date hint follows the axes: the place runs down, the week across.
  ParametresUtilisateur().DefinirDateDansHintGrille(true);
  EXPECT_TRUE(f.TexteDateCellule(9, 0).isEmpty()) << "no such week column";
  // The same pair (0, 9) gave no date with the weeks as rows. Here 9 is a place of the day, so
  // there is one.
  EXPECT_FALSE(f.TexteDateCellule(0, 9).isEmpty()) << "place 9 of the first week";
  QTest::qWait(20);
  Enregistrer(f, "planning_hebdomadaire_colonnes.png");
}

TEST_F(Plannings, PlanningHebdomadaireBoutonsEtMenuDeLaGrille) {
  const uint32_t td = Creer(G::TD, "3A-TD1");
  CoursPlace(2, 4);
  TFicheAffichagePlanningHebdomadaire f(nullptr, 4);
  f.resize(1000, 420);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Looks the button up again at each use and keeps no pointer to it across the changes of
  // resource.
  auto nonPlaces = [&] { return f.Titre()->Bouton("CoursNonPlaces"); };
  ASSERT_NE(nonPlaces(), nullptr);

  // Only a diploma (its parts) or a TD group or option (its diploma) gets the toggle.
  struct Cas {
    uint32_t ressource;
    bool bascule;
  };
  for (const Cas& c : std::vector<Cas>{{prof, false}, {salle, false}, {classe, true}, {td, true}}) {
    f.AfficherPlanning(c.ressource);
    EXPECT_EQ(f.Titre()->BasculeCours(), c.bascule) << c.ressource;
  }
  f.AfficherPlanning(classe);
  // A copy of the user's filters, to check that the first toggle changes the diploma's part filter
  // and leaves the class filter alone, and that the second toggle restores both.
  const TFiltresZoom avant = FiltresZoomUtilisateur();
  const bool presse = f.Titre()->AfficherCoursSelection();
  f.BasculerCours();
  EXPECT_NE(FiltresZoomUtilisateur().Parties, avant.Parties) << "the diploma's filter flipped and kept for the user";
  EXPECT_EQ(FiltresZoomUtilisateur().Classes, avant.Classes);
  EXPECT_NE(f.Titre()->AfficherCoursSelection(), presse);
  f.BasculerCours();
  EXPECT_EQ(FiltresZoomUtilisateur(), avant);

  // No unplaced course: the button hides and the menu's entry is greyed.
  f.AfficherPlanning(prof);
  EXPECT_FALSE(nonPlaces()->isVisibleTo(&f));
  // The menu has two entries, configure first and the unplaced courses second; the checks below
  // rely on that order.
  QMenu* m = f.PreparerMenuGrille();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->actions().size(), 2);
  EXPECT_TRUE(m->actions()[0]->isEnabled()) << "configure is always offered";
  EXPECT_FALSE(m->actions()[1]->isEnabled());
  // A course to place in the processing weeks shows both.
  CoursPlace(0, 2, E::APoser, Sem(1, 4));
  uint32_t montree = 0;
  // The ports are copied, one function is replaced, and the former set is reinstalled at the end
  // because the replacement writes to a local variable.
  const TypePortsGrilleCours ports = PortsGrilleCours();
  TypePortsGrilleCours essai = ports;
  essai.AfficherCoursNonPlacesRessource = [&](uint32_t r) { montree = r; };
  InstallerPortsGrilleCours(essai);
  f.AfficherPlanning(prof);
  EXPECT_TRUE(nonPlaces()->isVisibleTo(&f));
  // The menu is prepared again after the new course, since the enabled state of its entries
  // depends on the courses at hand.
  m = f.PreparerMenuGrille();
  EXPECT_TRUE(m->actions()[1]->isEnabled());
  m->actions()[1]->trigger();
  EXPECT_EQ(montree, prof);
  // Back to 0 so that the next check proves the button's own call and does not pass on the menu's.
  montree = 0;
  nonPlaces()->OnClick();
  EXPECT_EQ(montree, prof);
  InstallerPortsGrilleCours(ports);
  // The toggles above wrote to the user's filters, so they are set back to empty values.
  EcrireFiltresZoomUtilisateur({});
}

TEST_F(Plannings, PlanningHebdomadaireBulleCtrlEtDepot) {
  const uint32_t a = CoursPlace(2, 4);
  const uint32_t b = CoursPlace(25, 3, E::Pose, Sem(1, 30), {}, anglais);
  TFicheAffichagePlanningHebdomadaire f(nullptr, 3);
  f.resize(1000, 420);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.AfficherPlanning(prof);
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  // From here on the sheet holds course a, which is what makes the hint for b a refusal.
  FicheCours().ChargerCours(a, true, false);
  // With one course in the sheet, Ctrl may not add another one.
  EXPECT_TRUE(f.TexteBulleCours(b, Qt::NoModifier).isEmpty()) << "no hint without Ctrl";
  EXPECT_TRUE(f.TexteBulleCours(a, Qt::ControlModifier).isEmpty()) << "the sheet's own course is taken";
  const QString refus = f.TexteBulleCours(b, Qt::ControlModifier);
  // Two line breaks, so the refusal is three lines long and begins with the fixed text checked
  // next.
  EXPECT_EQ(refus.count('\n'), 2) << refus.toStdString();
  EXPECT_TRUE(refus.startsWith(QString::fromStdString(EcrAffPlanningHebdomadaireSelectionImpossible.Texte())));
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());

  // A resource dropped outside the grid is not this planning's; over it, it is shown.
  const QPoint dedans = f.Grille()->mapToGlobal(f.Grille()->rect().center());
  EXPECT_FALSE(f.DeposerRessource(classe, f.mapToGlobal(QPoint(-50, -50))));
  EXPECT_EQ(f.Ressource(), prof);
  // No hook is installed yet, so the planning shows the dropped resource itself.
  EXPECT_TRUE(f.DeposerRessource(classe, dedans));
  EXPECT_EQ(f.Ressource(), classe);
  uint32_t courante = 0;
  // The function returns a reference to the shared hook, so assigning to it installs the lambda.
  // It writes to a local variable and must be removed before the test ends.
  TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante() = [&](uint32_t r) { courante = r; };
  // The drop is accepted because it lies over the grid, but the resource is the one already shown,
  // so the hook is not called.
  EXPECT_TRUE(f.DeposerRessource(classe, dedans));
  EXPECT_EQ(courante, 0u) << "the resource already shown stays";
  EXPECT_TRUE(f.DeposerRessource(salle, dedans));
  EXPECT_EQ(courante, salle) << "the list makes it current once it can";
  TFicheAffichagePlanningHebdomadaire::RendreRessourceCourante() = nullptr;
}

TEST_F(Plannings, PlanningHebdomadaireRechargeLaFicheSurSaRessource) {
  const uint32_t a = CoursPlace(2, 4);
  const uint32_t autre = Creer(G::Professeur, "MARTIN", "MAR");
  // Created without the usual teacher and then linked to MARTIN alone, so that a filter on the
  // shown teacher has a course to remove.
  const uint32_t b = Cours(Sem(1, 30), Sem(1, 30), E::Pose, false, 25);  // MARTIN's alone
  Changer(b, [](TypeCoursXi& c) { c.duree = 3; });
  Relation(b, autre, Sem(1, 30));
  int rechargements = 0;
  // Stands for the list that keeps the planner's courses. It empties the sheet first, so a second
  // call again gives two courses and not four.
  TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves() = [&] {
    ++rechargements;
    FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
    FicheCours().AjouterCours(a, false, false, DomainePlein, false);
    FicheCours().AjouterCours(b, false, false, DomainePlein, false);
  };
  TFicheAffichagePlanningHebdomadaire f(nullptr, 3);
  f.resize(1000, 420);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Showing the selection first calls the reload, which brings in both courses, and then takes out
  // those the shown teacher does not have.
  f.AfficherSelection({prof});
  EXPECT_EQ(rechargements, 1);
  ASSERT_EQ(FicheCours().Cours.Nombre, 1u) << "only the shown teacher's courses stay in the sheet";
  EXPECT_EQ(FicheCours().Cours.Bloc[0], a);
  // Hiding reloads once more, this time without the filter, so b is back beside a.
  f.Masquer();
  EXPECT_EQ(rechargements, 2) << "leaving gives the sheet its kept courses back";
  EXPECT_EQ(FicheCours().Cours.Nombre, 2u);
  TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves() = nullptr;
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
}

// Opening the general planning sorts the class, teacher and room lists it
// takes its rows from again, when a change asked for it.
TEST_F(Plannings, PlanningGeneralRetrieLesListesALOuverture) {
  // Raises the sort request on the lists. Building the window is enough to serve three of them,
  // with no refresh needed.
  MarquerListesARetrier();
  TFicheAffichagePlanningGeneral f(nullptr);
  EXPECT_FALSE(EtatTri(TypeListeTriee::Classes).Demande);
  EXPECT_FALSE(EtatTri(TypeListeTriee::Enseignants).Demande);
  EXPECT_FALSE(EtatTri(TypeListeTriee::Salles).Demande);
  EXPECT_TRUE(EtatTri(TypeListeTriee::Groupes).Demande) << "the groups give it no row";
  // The request is global state, so the one left standing is cleared by hand for the tests that
  // follow.
  EtatTri(TypeListeTriee::Groupes).Demande = false;
}

TEST_F(Plannings, PlanningGeneralGardeSesLignes) {
  // A row of the general planning is a link between two resources. A teacher, a class or a room
  // needs a link to itself to have one.
  Lier(prof, prof);
  Lier(classe, classe);
  Lier(salle, salle);
  const uint32_t td = Creer(G::TD, "TD1", "", "", Partition(classe, "Groupes"));
  // For the TD group the link goes from its class to the group, so class and group each have a row
  // of their own.
  const uint32_t lienTD = Lier(classe, td);
  ASSERT_NE(lienTD, 0u);
  ASSERT_NE(LienPlanning(prof), 0u);
  EXPECT_EQ(LienPlanning(td), lienTD) << "a TD group's row is its main class's link to it";
  const uint32_t seul = Creer(G::Professeur, "SEUL");
  EXPECT_EQ(LienPlanning(seul), 0u) << "no link, no row";
  const uint32_t a = CoursPlace(2, 4, E::Pose, Sem(1, 30), {salle});

  {
    TFicheAffichagePlanningGeneral f(nullptr);
    f.resize(1000, 400);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The result says whether the set grew. It is false for a resource already there and for one
    // without a link, such as SEUL.
    EXPECT_TRUE(f.AjouterRessourcePlanning(prof));
    EXPECT_FALSE(f.AjouterRessourcePlanning(prof)) << "already shown: the set does not grow";
    EXPECT_FALSE(f.AjouterRessourcePlanning(seul));
    EXPECT_TRUE(f.AjouterRessourcePlanning(classe));
    EXPECT_TRUE(f.AjouterRessourcePlanning(td)) << "a TD group and its main class are two rows";
    EXPECT_TRUE(f.AjouterRessourcePlanning(salle));
    // The refresh builds the rows under the planning's wait window.
    std::vector<std::string> attentes;
    TCrochetsPatience crochets = CrochetsPatience();
    crochets.Patienter2 = [&](const std::string& texte, const TRoutinePatience& routine) {
      attentes.push_back(texte);
      routine();
    };
    const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
    f.Actualiser(1);
    InstallerCrochetsPatience(avant);
    EXPECT_EQ(attentes, std::vector<std::string>{EcrAffPlanningMessageAttente.Texte()});
    TGrilleZoom& g = *f.Grille();
    ASSERT_EQ(g.NombreLignes(), 4);
    EXPECT_EQ(g.ColCount(), 6 * 20);
    EXPECT_TRUE(g.isVisible());
    // The rows follow the link table's order, teachers first.
    EXPECT_EQ(f.RessourcesAffichees().front(), prof);
    // Only the first row's resource is fixed by the check above, so the loop finds the teacher and
    // the room by resource, not by position.
    for (int32_t i = 0; i < 4; ++i) {
      if (g.RessourceLigne(i) == prof || g.RessourceLigne(i) == salle) {
        EXPECT_EQ(Blocs(g, i), (std::vector<Bloc>{{2, 4, {a}}})) << i;
      }
    }
    QTest::qWait(20);
    Enregistrer(f, "planning_general.png");

    // Removing the selected row.
    EXPECT_FALSE(f.BoutonEnlever()->isEnabled());
    g.SelectionnerLigne(2);
    EXPECT_TRUE(f.BoutonEnlever()->isEnabled());
    const uint32_t retiree = f.RessourcesAffichees()[1];
    f.BoutonEnlever()->click();
    EXPECT_EQ(f.RessourcesAffichees().size(), 3u);
    const std::vector<uint32_t> restantes = f.RessourcesAffichees();
    EXPECT_EQ(std::count(restantes.begin(), restantes.end(), retiree), 0);
    // Puts the removed row back so that the next opening has four rows to find again.
    EXPECT_TRUE(f.AjouterRessourcePlanning(retiree));
  }
  std::vector<uint32_t> avant;
  {
    // The former window is gone at this point. The rows come from storage shared by the windows,
    // and the constructor alone brings them back.
    TFicheAffichagePlanningGeneral f(nullptr);
    avant = f.RessourcesAffichees();
    EXPECT_EQ(avant.size(), 4u) << "reopening shows the same rows";
  }
  // A deleted link's row is gone at the next opening.
  EXPECT_FALSE(Liens()->SupprimerArticle(lienTD));
  {
    // The constructor drops saved rows whose link no longer exists, so four rows become three
    // without any action from the planner.
    TFicheAffichagePlanningGeneral f(nullptr);
    EXPECT_EQ(f.RessourcesAffichees().size(), 3u);
    const std::vector<uint32_t> lignes = f.RessourcesAffichees();
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), td), 0);
    f.BoutonVider()->click();
    EXPECT_TRUE(f.RessourcesAffichees().empty());
    f.Actualiser(1);
    EXPECT_FALSE(f.Grille()->isVisible()) << "no row, no grid";
  }
  TFicheAffichagePlanningGeneral f(nullptr);
  EXPECT_TRUE(f.RessourcesAffichees().empty()) << "emptied rows stay empty";

  // The add buttons take what the picker of their kind gives.
  std::vector<uint8_t> genres;
  // Stands for the picker window. For kind 5 it gives the room twice and accepts; for the other
  // kind it returns false, which counts as a cancel.
  TFicheAffichagePlanningGeneral::ChoisirRessources() = [&](uint8_t genre, std::vector<uint32_t>& r) {
    genres.push_back(genre);
    if (genre == 5) r = {salle, salle};
    return genre == 5;
  };
  // The buttons are found by their text. The order in which they are clicked is not fixed, hence
  // the sort of the recorded kinds.
  for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
    if (b->text() == "Enseignants" || b->text() == "Salles") b->click();
  TFicheAffichagePlanningGeneral::ChoisirRessources() = nullptr;
  std::sort(genres.begin(), genres.end());
  EXPECT_EQ(genres, (std::vector<uint8_t>{0, 5}));
  // The room was given twice but makes one row, as with a direct add.
  EXPECT_EQ(f.RessourcesAffichees(), (std::vector<uint32_t>{salle})) << "a cancelled picker adds nothing";
}

TEST_F(Plannings, PlanningDesRessourcesSelectionnees) {
  Lier(prof, prof);
  Lier(salle, salle);
  const uint32_t seul = Creer(G::Professeur, "SEUL");
  // Place 22 is 1 × 20 + 2, place 2 of Tuesday.
  const uint32_t a = CoursPlace(22, 2, E::Pose, Sem(1, 30), {salle});
  TFicheAffichagePlanningRessource f(nullptr, 7);
  f.resize(900, 300);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.AfficherRessources({salle, prof, salle, seul});
  // The rows keep the order of the request, room before teacher, unlike the general planning,
  // which follows the link table.
  EXPECT_EQ(f.Ressources(), (std::vector<uint32_t>{salle, prof})) << "each once, a resource without link left out";
  ASSERT_EQ(f.Grille()->NombreLignes(), 2);
  EXPECT_EQ(Blocs(*f.Grille(), 0), (std::vector<Bloc>{{22, 2, {a}}}));
  EXPECT_FALSE(f.Message()->isVisibleTo(&f));
  f.AfficherRessources({});
  EXPECT_FALSE(f.Grille()->isVisible());
  EXPECT_TRUE(f.Message()->isVisibleTo(&f));
  EXPECT_TRUE(f.Message()->text().startsWith(QString::fromUtf8("Sélectionnez une salle")));

  // The refresh builds the rows under the planning's wait window.
  std::vector<std::string> attentes;
  // The same hook replacement as for the other plannings: record the text, then run the routine
  // that builds the rows.
  TCrochetsPatience crochets = CrochetsPatience();
  crochets.Patienter2 = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  };
  const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
  f.AfficherSelection({salle});
  InstallerCrochetsPatience(avant);
  EXPECT_EQ(attentes, std::vector<std::string>{EcrAffPlanningMessageAttente.Texte()});
  EXPECT_EQ(f.Ressources(), (std::vector<uint32_t>{salle}));
}

TEST_F(Plannings, PlanningParJour) {
  Lier(prof, prof);
  Lier(salle, salle);
  const uint32_t lundi = CoursPlace(2, 4, E::Pose, Sem(1, 30), {salle});
  // Place 24 is place 4 of Tuesday. The room is not part of this course, so the room's column must
  // be empty on that day.
  const uint32_t mardi = CoursPlace(24, 2);
  // Tab texts: weekday names over several weeks, dates over a single week.
  const QStringList noms = TitresOngletsJours(Sem(1, 4));
  ASSERT_EQ(noms.size(), 6);
  EXPECT_EQ(noms.front().toStdString(), "Lundi");
  const QStringList dates = TitresOngletsJours(Sem(2, 2));
  EXPECT_NE(dates.front(), noms.front());
  EXPECT_TRUE(dates.front().contains(QRegularExpression("\\d"))) << dates.front().toStdString();

  // The day shown is one value shared by the windows, counted from 0. It is set before the window
  // opens so that Monday's tab comes up first.
  JourAffichePlanning() = 0;
  TFicheAffichagePlanning f(nullptr, 3);
  f.resize(700, 500);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.AfficherRessources({prof, salle});
  TGrilleZoom& g = *f.Grille();
  // Resources stand side by side as columns here, yet the grid still counts them as its lines.
  ASSERT_EQ(g.NombreLignes(), 2) << "one column per resource";
  EXPECT_EQ(g.RowCount(), 20) << "one line per place of the day";
  EXPECT_EQ(f.Onglets()->count(), 6);
  EXPECT_EQ(Blocs(g, 0), (std::vector<Bloc>{{2, 4, {lundi}}}));
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{2, 4, {lundi}}}));
  // Choosing a tab rebuilds the blocks for that day. They keep their place number in the week, so
  // the course is found at 24 and not at 4.
  f.Onglets()->setCurrentIndex(1);
  EXPECT_EQ(JourAffichePlanning(), 1) << "the day shown is shared";
  EXPECT_EQ(Blocs(g, 0), (std::vector<Bloc>{{24, 2, {mardi}}}));
  EXPECT_TRUE(Blocs(g, 1).empty());
  QTest::qWait(20);
  Enregistrer(f, "planning_jour.png");
  TFicheAffichagePlanning autre(nullptr, 3);
  // A second window, which never had a tab chosen, still comes up on Tuesday because it reads the
  // shared day.
  autre.AfficherRessources({prof});
  EXPECT_EQ(autre.Onglets()->currentIndex(), 1) << "a new opening shows the same day";
  JourAffichePlanning() = 0;
}

// The refresh loads the sheet on the day shown, and a single course to
// place brings the tab of its best place's day; the related-course settings
// changed while the display stood are put back when it goes.
TEST_F(Plannings, PlanningParJourChargeLaFicheDuJour) {
  Lier(prof, prof);
  const uint32_t lundi = CoursPlace(2, 4);
  const uint32_t mardi = CoursPlace(24, 2);
  const uint32_t aPoser = CoursPlace(0, 2, E::APoser, Sem(1, 4));
  std::set<uint32_t> choisis{lundi, mardi};
  // The hook refers to the local set and returns a copy of it, so a later change of the set
  // changes what the planning is told. It is removed at the end for the same reason.
  TCadrePlanning::CoursChoisisDansLaListe() = [&] { return choisis; };
  JourAffichePlanning() = 0;
  {
    TFicheAffichagePlanning f(nullptr, 3);
    EXPECT_EQ(f.Message()->text().toStdString(), EcrAffPlanningAucuneSelectionProf.Texte()) << "its own text";
    f.resize(700, 500);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.AfficherSelection({prof});
    // Two courses are chosen, but day 0 is shown, so Monday's course is loaded and Tuesday's left
    // out.
    ASSERT_EQ(FicheCours().Cours.Nombre, 1u) << "of several courses, those of the day shown";
    EXPECT_EQ(FicheCours().Cours.Bloc[0], lundi);

    // The search puts the course on Wednesday's fourth place.
    const TypePortEvaluateur avant = PortEvaluateur();
    TypePortEvaluateur evaluateur;
    // The test's own search accepts whatever it is asked, answers place 2 × 20 + 3 = 43 and hands
    // back the weeks it was given.
    evaluateur.Chercher = [](TypeRechercheMeilleurePlace& q, uint32_t& place, TypeDomaineHebdomadaire& semaines) {
      place = 2 * 20 + 3;
      semaines = q.semaines;
      return true;
    };
    InstallerPortsPlacement();
    InstallerPortEvaluateur(evaluateur);
    // Gives the current diagnostics one entry per place of the week before the search runs. They
    // are set back to 0 entries after the block.
    RemplacerDiagnosticsCourants(NombrePlaces());
    choisis = {aPoser};
    // The starting day is Friday, so that the day 2 checked below has to come from the search: 43
    // / 20 = 2.
    JourAffichePlanning() = 4;
    f.AfficherSelection({prof});
    InstallerPortEvaluateur(avant);
    EXPECT_EQ(JourAffichePlanning(), 2);
    EXPECT_EQ(f.Onglets()->currentIndex(), 2);
    f.Masquer();
    // Changed after hiding and while the window still exists. Its destruction at the end of the
    // block must bring the settings back, which is why the check stands outside.
    ParametresUtilisateur().DefinirAffichageParente({0, 1, 0});
  }
  EXPECT_EQ(ParametresUtilisateur().AffichageParente(), (TypeTroisOctets{1, 1, 1}))
      << "the related-course settings go back to their values at opening";
  RemplacerDiagnosticsCourants(0);
  TCadrePlanning::CoursChoisisDansLaListe() = nullptr;
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  JourAffichePlanning() = 0;
}

}  // namespace
}  // namespace vt::essai
