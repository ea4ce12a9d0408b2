// The week grid of courses over a small base: which courses become blocks,
// how blocks follow a course change, rows by orientation and those of a
// student; the rows of one course, loading only the rows in view and a
// planner clicking a course are in GrilleCoursLignesTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>

#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"

namespace vt::essai {
namespace {

// One test suite with GrilleCoursLignesTest.cpp: the same fixture type.
using GrilleCours = BaseGrille;

// Builds week grids over a small base and compares their blocks, as first place, duration and
// courses, with what the courses' states, weeks, resources and overlaps call for. A grid loads a
// row when its day, resource or activity changes; a course changed afterwards reaches it only
// through an update call or the hooks installed for registered grids. Those hooks and the register
// are global, so the tests that use them put back the earlier hooks and take their grids out at
// the end.
TEST_F(GrilleCours, CoursPlacesDevenusBlocs) {
  const uint32_t a = CoursPlace(2, 3), b = CoursPlace(4, 3);  // overlapping on place 4
  const uint32_t c = CoursPlace(8, 2), d = CoursPlace(10, 2);  // touching only
  CoursPlace(12, 2, E::APoser);
  CoursPlace(13, 2, E::EnEchec);
  CoursPlace(14, 2, E::NonPlacable);
  CoursPlace(16, 2, E::Pose, Sem(40, 45));  // weeks the rows do not show
  const uint32_t local = CoursPlace(18, 2);
  // A local copy has a place and a placed state like any other course, so only this flag keeps it
  // out of the blocks.
  Changer(local, [](TypeCoursXi& x) { x.coursLocal = 1; });
  const uint32_t pere = CoursPlace(22, 2), fils = CoursPlace(24, 2);
  LierFils(pere, fils);
  const uint32_t impose = CoursPlace(38, 2, E::Impose);  // the last two places of Tuesday

  TGrilleZoom& g = Emploi(prof);
  ASSERT_EQ(g.NombreLignes(), 6);
  EXPECT_EQ(g.Orientation(), 2);
  // Course a covers places 2 to 4 and b 4 to 6, so sharing place 4 gives one block from 2 lasting
  // 5. Course c ends on 9 and d starts on 10: with no place in common they stay apart.
  EXPECT_EQ(Blocs(g, 0), (std::vector<Bloc>{{2, 5, {a, b}}, {8, 2, {c}}, {10, 2, {d}}}))
      << "overlapping courses make one block; excluded states, other weeks and local copies none";
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{24, 2, {fils}}, {38, 2, {impose}}})) << "a father never, its son does";
  EXPECT_TRUE(g.CoursAffiche(fils));
  EXPECT_FALSE(g.CoursAffiche(pere));
  // Blocks are numbered from 1, unlike rows, which start at 0.
  for (int32_t i = 1; i <= g.Ligne(0)->Blocs().Nombre(); ++i)
    EXPECT_TRUE(g.Ligne(0)->Blocs().Bloc(i)->EstVisible()) << "every block shown once the row is built";

  // Rows that load nothing.
  g.SetJourLigne(1, 7);
  EXPECT_TRUE(Blocs(g, 1).empty()) << "a day past the week";
  g.SetJourLigne(2, 6);
  EXPECT_TRUE(Blocs(g, 2).empty()) << "a row running past the week's last place";
  // Switching a row off drops its blocks, and switching it on again loads them from the base,
  // hence the three found once more.
  g.Ligne(0)->SetActif(false);
  EXPECT_TRUE(Blocs(g, 0).empty());
  g.Ligne(0)->SetActif(true);
  EXPECT_EQ(Blocs(g, 0).size(), 3u);
  g.SetSemaines(TypeDomaineHebdomadaire::Plage(40, 45));
  EXPECT_EQ(Blocs(g, 0).size(), 3u) << "new weeks do not reload by themselves";
  // Unlike the change of weeks just above, a change of resource acts on the row at once.
  g.SetRessourceLigne(0, 0);
  EXPECT_TRUE(Blocs(g, 0).empty()) << "no resource";
}

// Keeps two grids on the same teacher, one registered and one not, to tell the update of a single
// grid from the update of all registered ones.
TEST_F(GrilleCours, BlocsSuiventLesChangementsDeCours) {
  const uint32_t c = CoursPlace(8, 2), d = CoursPlace(11, 2);
  TGrilleZoom& g = Emploi(prof);
  TGrilleZoom& autre = Emploi(prof);
  EnregistrerGrille(egPlanningJour, &autre);
  ASSERT_EQ(Blocs(g, 0), (std::vector<Bloc>{{8, 2, {c}}, {11, 2, {d}}}));

  // A course placed across both joins them into one block, on every shown grid.
  const uint32_t x = CoursPlace(9, 3, E::APoser);
  // The record is written before the grids are told, because they read the course's new state and
  // place from the table.
  Changer(x, [](TypeCoursXi& k) {
    k.etat = uint8_t(E::Pose);
    k.place = 9;
  });
  ActualiserCoursDansGrille(&g, x, true);
  ActualiserCoursDansGrilles(x, true);
  for (TGrilleZoom* grille : {&g, &autre}) {
    // Course x covers places 9 to 11 and meets c on 9 and d on 11, so the run goes from 8 to 12
    // and lasts 5.
    EXPECT_EQ(Blocs(*grille, 0), (std::vector<Bloc>{{8, 5, {c, d, x}}}));
    EXPECT_TRUE(grille->Ligne(0)->Blocs().Bloc(1)->EstVisible());
  }
  // Unplaced (its record moved first): the run splits back into two.
  Changer(x, [](TypeCoursXi& k) {
    k.etat = uint8_t(E::APoser);
    k.place = 0;
  });
  // The record now says place 0 and no longer tells where x stood, yet the joined block must still
  // be found and cut back to 8 to 9 and 11 to 12.
  ActualiserCoursDansGrilles(x, false);
  EXPECT_EQ(Blocs(autre, 0), (std::vector<Bloc>{{8, 2, {c}}, {11, 2, {d}}}));
  EXPECT_EQ(Blocs(g, 0).size(), 1u) << "an unregistered grid is not visited";
  RetirerGrille(&autre);

  // What the course sheet asks of the grids.
  const TypeEcransFicheCours avant = EcransFicheCours();
  InstallerCrochetsGrilleCours();
  // The second grid was taken off the register just before, so nothing counts as displayed until
  // it is registered again as the weekly planning.
  EXPECT_FALSE(EcransFicheCours().GrilleAffichee());
  EnregistrerGrille(egPlanningHebdo, &autre);
  EXPECT_TRUE(EcransFicheCours().GrilleAffichee());
  EXPECT_TRUE(EcransFicheCours().PlanningHebdomadaireAffiche());
  ASSERT_TRUE(autre.BlocDeplacement()->Afficher(c, nullptr));
  ASSERT_TRUE(autre.BlocDeplacement()->EstVisible());
  EcransFicheCours().MasquerBlocsGrille();
  EXPECT_FALSE(autre.BlocDeplacement()->EstVisible());
  RetirerGrille(&autre);
  InstallerEcransFicheCours(avant);
}

// Starts from a grid with no rows, where the questions must still get an answer: 0, a null row or
// false. It then sizes the grid and checks how cells turn into days and places.
TEST_F(GrilleCours, LignesSelonOrientationEtColonnes) {
  grilles_.push_back(std::make_unique<TGrilleZoom>());
  TGrilleZoom& g = *grilles_.back();
  g.CreerLignes(0);
  EXPECT_EQ(g.Ressource(), 0u);
  EXPECT_EQ(g.Genre(), 0);
  EXPECT_EQ(g.Ligne(0), nullptr);
  uint32_t place = 0;
  EXPECT_FALSE(g.PlaceDeCellule(0, 0, place));
  g.SetRowCount(40);
  g.SetColCount(4);
  ASSERT_EQ(g.Orientation(), 2);
  ASSERT_EQ(g.NombreLignes(), 4) << "one row per column, time down the rows";
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g.Ligne(i)->Jour(), i);
    // A day has 20 places, so 40 cells along the time axis make 2 days for each row.
    EXPECT_EQ(g.Ligne(i)->NombreJours(), 2);
  }
  ASSERT_TRUE(g.PlaceDeCellule(1, 5, place));
  g.ActualiserLigne(1);
  EXPECT_EQ(g.Ligne(1)->PremierePlace(), 20u) << "its first day times the places of a day";
  ASSERT_TRUE(g.PlaceDeCellule(1, 5, place));
  // Cell 5 of column 1 is place 25, the row's first place 20 plus 5.
  EXPECT_EQ(place, 25u);
  g.SetRowCount(20);
  EXPECT_EQ(g.Ligne(3)->NombreJours(), 1) << "more rows along the time axis change the days, not the rows";

  TypeFiltreParente f;
  f.Mode = 2;
  // In mode 2 the filter lets through the resources listed. One that passes shows its own courses
  // alone, so ParenteAffichee gives the opposite answer to Passe for a class.
  f.Ressources = {classe};
  EXPECT_TRUE(f.Passe(classe));
  EXPECT_FALSE(f.Passe(prof));
  g.ParenteClasse = f;
  EXPECT_FALSE(g.ParenteAffichee(classe)) << "a class of the set shows its own courses only";
  g.ParenteClasse.Ressources.clear();
  EXPECT_TRUE(g.ParenteAffichee(classe));
  // ParenteClasse speaks of classes only, so a teacher gets false even with the list empty.
  EXPECT_FALSE(g.ParenteAffichee(prof));
}

// Covers rows whose courses belong to another resource than the one shown: a student through its
// groups, and a class through its parts. The links come from two ports, answered here for one
// student and one class.
TEST_F(GrilleCours, LignesDEleveEtRessourcesLieesEtVoiles) {
  const uint32_t groupe = Creer(G::Groupe, "G1"), td = Creer(G::TD, "3A1");
  const uint32_t duGroupe = CoursPlace(4, 2, E::Pose, Sem(1, 30), {groupe});
  const uint32_t duTD = CoursPlace(26, 2, E::Pose, Sem(1, 30), {td});
  TypePortsGrilleCours ports;
  ports.GroupesEleve = [groupe](uint32_t eleve) { return eleve == 77 ? std::vector<uint32_t>{groupe} : std::vector<uint32_t>{}; };
  InstallerPortsGrilleCours(ports);
  TypePortAccesCours liees;
  liees.RessourcesLiees = [&](uint32_t r) { return r == classe ? TCardinalDynArray{classe, td} : TCardinalDynArray{r}; };
  InstallerPortAccesCours(liees);

  TGrilleZoom& eleve = Emploi(0);
  // The kind is set before the number, since 77 is no resource of the base and means something
  // only as a student.
  eleve.SetGenre(6);
  eleve.SetRessource(77);
  EXPECT_EQ(Blocs(eleve, 0), (std::vector<Bloc>{{4, 2, {duGroupe}}})) << "a student's row shows the courses of its groups";

  TGrilleZoom& g = Emploi(0);
  g.SetAvecVoiles(true);
  g.SetGenre(3);
  g.SetRessource(classe);
  EXPECT_TRUE(Blocs(g, 1).empty()) << "a class alone by default";
  // Writing to the filter does not reload anything; the rows take it into account at
  // ActualiserLignes.
  g.ParenteClasse.Mode = 1;
  g.ActualiserLignes();
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{26, 2, {duTD}}})) << "with its parts when the filter lets none pass alone";
  TGrilleBlendControl* voile = g.Ligne(1)->Voile();
  ASSERT_NE(voile, nullptr);
  // Column 1 from the first cell to the last, both ends included, is the area of row 1.
  const TRect colonne = g.RectangleBloc({1, 0, 1, g.RowCount() - 1});
  EXPECT_EQ(voile->geometry(), QRect(colonne.left, colonne.top, colonne.Largeur(), colonne.Hauteur()))
      << "the overlay covers its row's column";
  // The function installed for linked resources refers to td, a local, so the port is emptied
  // before the test ends.
  InstallerPortAccesCours({});
}

// A course written through its table: the titles over the timetable
// display's grids and the weekly planning tell again whether their resource
// has unplaced courses; the other plannings carry no such button.
TEST_F(GrilleCours, UnCoursEcritDansSaTableActualiseLesBoutonsDesNonPlaces) {
  const uint32_t a = CoursPlace(2, 2);
  TGrilleZoom& affichage = Emploi(prof);
  TGrilleZoom& hebdo = Emploi(prof);
  TGrilleZoom& jour = Emploi(prof);
  EnregistrerGrille(egAffichageGrilles, &affichage);
  EnregistrerGrille(egPlanningHebdo, &hebdo);
  EnregistrerGrille(egPlanningJour, &jour);
  std::vector<TGrilleZoom*> vues;
  TypePortsGrilleCours ports;
  ports.ActualiserCoursNonPlaces = [&vues](TGrilleZoom& g) { vues.push_back(&g); };
  InstallerPortsGrilleCours(ports);
  const auto crochet = CrochetsCours().RafraichirGrilles;
  const TypeEcransFicheCours ecrans = EcransFicheCours();
  // Emptied first, so that a refresh seen below can only come from what
  // InstallerCrochetsGrilleCours puts in place.
  CrochetsCours().RafraichirGrilles = nullptr;
  InstallerCrochetsGrilleCours();

  // No update function is called on the grids here: the write to the table alone must set off the
  // refresh.
  Changer(a, [](TypeCoursXi& c) { c.etat = uint8_t(E::APoser); });
  auto vue = [&vues](TGrilleZoom* g) { return std::find(vues.begin(), vues.end(), g) != vues.end(); };
  EXPECT_TRUE(vue(&affichage));
  EXPECT_TRUE(vue(&hebdo));
  // The day planning is registered like the others and shows the same teacher, so its kind alone
  // keeps it out.
  EXPECT_FALSE(vue(&jour));

  for (TGrilleZoom* g : {&affichage, &hebdo, &jour}) RetirerGrille(g);
  CrochetsCours().RafraichirGrilles = crochet;
  InstallerEcransFicheCours(ecrans);
}

}  // namespace
}  // namespace vt::essai
