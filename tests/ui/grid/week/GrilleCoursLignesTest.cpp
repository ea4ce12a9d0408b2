// The week grid of courses: the rows of one course, loading only the rows
// in view, and a planner clicking a course; the blocks and the rows in
// general are in GrilleCoursTest.cpp.

#include <QTest>
#include <QDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "data/civilites/SupPonderation.h"
#include "domain/ParametresTaches.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/TextesCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// One test suite with GrilleCoursTest.cpp: the same fixture type.
using GrilleCours = BaseGrille;

// Checks the text lines a course puts in its block, the loading of rows as the grid scrolls, and
// what a click on a block changes. The lines depend on global ports for the display choices, the
// weighting text and the memo, which are installed before any line is asked for. In the grid, each
// row owns its blocks, and a click passes the chosen course both to the course sheet and to the
// moving block that frames it.
TEST_F(GrilleCours, LignesDUnCours) {
  const uint32_t td = Creer(G::TD, "3A1");
  const uint32_t cours = CoursPlace(4, 2, E::Pose, Sem(1, 30), {salle, classe, td});
  // The base holds the usual weightings: the record of a value.
  auto ponderation = [](uint32_t valeur) {
    // Courses store the record number of a weighting and not its value, so the records are
    // searched until one holds the value wanted. A missing value marks the test as failed and
    // gives 0.
    TypePonderationXi p{};
    for (uint32_t n = 1; n < 100; ++n)
      if (XiLireDans(XiPonderation, n, &p) && p.Valeur == valeur) return n;
    ADD_FAILURE() << "no weighting of " << valeur;
    return 0u;
  };
  const uint32_t neutre = ponderation(ValeurPonderationParDefaut), double_ = ponderation(72000);
  TypePortTextesCours textes;
  textes.TextePonderation = [](uint32_t p) { return "P" + std::to_string(p); };
  InstallerPortTextesCours(textes);
  TypePortAccesCours memos;
  memos.TexteDuMemo = [](uint32_t, std::string& t) {
    // The text has two lines to show that the block keeps only what stands before the line break.
    t = "Labo\nsecond";
    return true;
  };
  InstallerPortAccesCours(memos);
  TypePortsGrilleCours ports;
  // The order of this list is the order of the lines in the block, and the flag turns a kind on or
  // off. The teachers are off, so no line names them.
  ports.ChoixAffichage = [](int32_t) {
    return std::vector<TChoixAffichageBloc>{{lbMatiere, true}, {lbEnseignants, false}, {lbGroupes, true},
                                            {lbSalles, true}, {lbPonderation, true}, {lbMemo, true}};
  };
  InstallerPortsGrilleCours(ports);
  Changer(cours, [&](TypeCoursXi& c) {
    // Both fields matter to the lines: the default weighting must add none, and a memo number
    // other than 0 lets the memo text be asked for.
    c.ponderation = neutre;
    c.memo = 3;
  });
  auto lignes = [&](int32_t genre) {
    std::vector<std::pair<TypeLigneBloc, std::string>> v;
    for (const TLigneBloc& l : LignesDuCoursBloc(cours, prof, Sem(1, 30), genre)) v.emplace_back(l.Type, l.Texte);
    return v;
  };
  using V = std::vector<std::pair<TypeLigneBloc, std::string>>;
  EXPECT_EQ(lignes(0), (V{{lbMatiere, "Maths"}, {lbGroupes, "3A"}, {lbGroupes, "3A1"}, {lbSalles, "B12"}, {lbMemo, "Labo"}}))
      << "a line per group, none for the default weighting, the memo's first line";
  EXPECT_EQ(LignesDuCoursBloc(cours, prof, Sem(1, 30), 2)[1].Texte, "3A, 3A1") << "under a class heading: one line";
  EXPECT_TRUE(LignesDuCoursBloc(cours, prof, Sem(1, 30), 2)[1].Reduite);
  Changer(cours, [&](TypeCoursXi& c) { c.ponderation = double_; });
  // The weighting comes fifth, after the subject, two groups and the room, and before the memo.
  // The text function receives the record number, hence P followed by double_.
  EXPECT_EQ(lignes(0)[4], (std::pair<TypeLigneBloc, std::string>{lbPonderation, "P" + std::to_string(double_)}));
  // The developer's option puts the course's number first in the block.
  OptionsDebug().NumeroCoursDansBloc = true;
  // The option is global, so it is read once and switched off again before an ASSERT can end the
  // test.
  const V avecNumero = lignes(0);
  OptionsDebug().NumeroCoursDansBloc = false;
  ASSERT_FALSE(avecNumero.empty());
  EXPECT_EQ(avecNumero.front().second, "#" + std::to_string(cours));
  EXPECT_EQ(avecNumero.size(), lignes(0).size() + 1);
  InstallerPortTextesCours({});
  InstallerPortAccesCours({});

  EXPECT_EQ(CouleurFondCours(anglais, 0, 0, 0), 0x00FFC080u) << "the subject's colour";
  EXPECT_EQ(CouleurFondCours(anglais, 0, 0, 1), 0x00FFC080u) << "no typology: the subject's still";
}

// Gives all ten rows the same day and teacher, so each would show the same course at place 2.
// Whether a row holds a block then depends only on its being in view.
TEST_F(GrilleCours, SeulesLesLignesVisiblesChargent) {
  CoursPlace(2, 2);
  grilles_.push_back(std::make_unique<TGrilleZoom>());
  TGrilleZoom& g = *grilles_.back();
  // Set before the rows exist and before they receive a resource, so that no row loads its courses
  // while out of view.
  g.ChargerVisiblesSeules = true;
  g.SetGenreGrille(1);
  g.SetEpaisseurTitreLignes(44);
  g.SetRowCount(20);
  g.SetCellulesParLigne(2);
  g.SetColCount(10);
  g.SetVisibleCol(3);
  g.SetVisibleRow(20);
  g.resize(400, 300);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // There is one row per column here: 10 columns make 10 rows, and 3 visible columns keep rows 0
  // to 2 active.
  ASSERT_EQ(g.NombreLignes(), 10);
  g.SetGenre(1);
  g.SetSemaines(TypeDomaineHebdomadaire::Plage(1, 30));
  for (int32_t i = 0; i < 10; ++i) {
    g.SetJourLigne(i, 0);
    g.SetRessourceLigne(i, prof);
  }
  auto actives = [&g] {
    // Rendering the grid first makes the flags read below those of a grid already laid out and
    // drawn.
    g.grab();
    std::vector<int32_t> v;
    for (int32_t i = 0; i < g.NombreLignes(); ++i)
      if (g.Ligne(i)->Actif()) v.push_back(i);
    return v;
  };
  EXPECT_EQ(actives(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Blocs(g, 2).size(), 1u);
  EXPECT_TRUE(Blocs(g, 3).empty()) << "a row out of view holds no course";

  QTest::keyClick(g.GetScrollBox(), Qt::Key_Right);
  EXPECT_EQ(actives(), (std::vector<int32_t>{1, 2, 3})) << "one column on: one row in, one out";
  EXPECT_TRUE(Blocs(g, 0).empty());
  EXPECT_EQ(Blocs(g, 3).size(), 1u);

  QWidget* vue = g.GetScrollBox()->viewport();
  const QPoint centre = vue->rect().center();
  // An angle of 120 is one notch of a usual wheel, given on the x axis because the rows lie side
  // by side. The event goes to the viewport, where a scroll area receives its wheel events.
  QWheelEvent roue(centre, vue->mapToGlobal(centre), {}, {-120, 0}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
  QApplication::sendEvent(vue, &roue);
  const auto apres = actives();
  ASSERT_EQ(apres.size(), 3u);
  // Only the direction is checked, since how many columns a notch moves is left open; the window
  // still has to hold three rows.
  EXPECT_GT(apres.front(), 1) << "the wheel moved the window on";
}

// Follows a planner through a click on a single course, the choice of the second course in a
// shared block, and the escapes that undo it. With 20 places a day, place 22 falls on row 1 and
// place 44 on row 2.
TEST_F(GrilleCours, UnClicSelectionneEtEncadreLeCours) {
  const uint32_t a = CoursPlace(22, 4, E::Impose, Sem(1, 30), {salle, classe});
  const uint32_t b = CoursPlace(44, 3, E::Pose, Sem(1, 30), {salle, classe}, anglais);
  // Places 45 to 48 overlap the previous course's 44 to 46, so both end up in one block, in the
  // order b, c.
  const uint32_t c = CoursPlace(45, 4, E::Pose, Sem(1, 30), {classe}, maths);
  CoursPlace(66, 6, E::Pose, Sem(1, 30), {salle}, anglais);
  TypeFicheCours fiche;
  fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  TGrilleZoom& g = Emploi(prof, 700, 520);
  // The grid does not own the sheet; it holds a pointer to it, through which the click fills the
  // sheet.
  g.FicheCours = &fiche;
  EnregistrerGrille(egAffichageGrilles, &g);
  auto* bloc = static_cast<TBlocCours*>(g.Ligne(1)->Blocs().Bloc(1));
  ASSERT_NE(bloc, nullptr);
  ASSERT_EQ(bloc->ListeCours(), (std::vector<uint32_t>{a}));
  TBlocShape* shape = bloc->ShapeCourante();
  ASSERT_TRUE(shape && shape->isVisible());

  QTest::mouseClick(shape, Qt::LeftButton, {}, shape->rect().center());
  EXPECT_TRUE(ContientIndice(fiche.Cours, a)) << "the course sheet holds the course clicked";
  TBlocDeplacement* cadre = g.BlocDeplacement();
  ASSERT_TRUE(cadre->EstVisible()) << "the moving block frames it";
  EXPECT_EQ(cadre->JourneeCourante(), g.Ligne(1));
  EXPECT_EQ(cadre->ShapeCourante()->geometry(), shape->geometry());
  EXPECT_EQ(cadre->DebutCandidat, 22u);
  EXPECT_EQ(cadre->NumeroCours, a);
  EXPECT_TRUE(cadre->CoursInchange());
  EXPECT_FALSE(g.SourisHorsBlocs(shape->mapToGlobal(shape->rect().center()))) << "no grid menu over a block";
  // The cell area's corner belongs to row 0, the first day, where no course was placed.
  EXPECT_TRUE(g.SourisHorsBlocs(g.CellArea()->mapToGlobal(QPoint(5, 5))));

  // The block of two courses shows buttons; its second course is picked there.
  auto* deux = static_cast<TBlocCours*>(g.Ligne(2)->Blocs().Bloc(1));
  ASSERT_EQ(deux->ListeCours(), (std::vector<uint32_t>{b, c}));
  // The strip has no real slots until it has been given a zone, so the grid is drawn before the
  // rectangle of button 2 is asked for.
  g.grab();
  auto* shapeDeux = deux->ShapeCours();
  const TRect bouton2 = shapeDeux->Boutons().Case(2, g.Orientation());
  QTest::mouseClick(shapeDeux, Qt::LeftButton, {}, QPoint(bouton2.left + 2, bouton2.top + 2));
  EXPECT_TRUE(ContientIndice(fiche.Cours, c));
  EXPECT_FALSE(ContientIndice(fiche.Cours, a)) << "without Ctrl the sheet holds the new course alone";
  EXPECT_EQ(shapeDeux->Boutons().Selectionnes, (std::vector<int32_t>{2}));

  if (!vt::essai::DossierCaptures().isEmpty()) {
    QStringList heures;
    // Two places make an hour, so only even positions carry a title: 0 gives 08h00, 4 gives 10h00
    // and 20 gives 18h00, the end of the day.
    for (int32_t i = 0; i <= 20; ++i) heures << (i % 2 ? QString() : QString("%1h00").arg(8 + i / 2, 2, 10, QChar('0')));
    g.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
    g.SetTitreLignes(heures);
    vt::essai::GarderCapture(g.grab(), "grille_semaine_cours.png");
  }

  // Alt-press on a cell of the timetable display: the next escape clears nothing.
  g.GrilleMouseDown(Qt::AltModifier, {0, 3});
  // The Alt press left IgnorerEchappement set. This first escape only uses it up; the second one
  // hides the frame and empties the sheet.
  g.EchapperGrille();
  EXPECT_TRUE(cadre->EstVisible());
  EXPECT_FALSE(g.IgnorerEchappement);
  g.EchapperGrille();
  EXPECT_FALSE(cadre->EstVisible());
  EXPECT_EQ(fiche.Cours.Nombre, 0u);
  RetirerGrille(&g);
}

}  // namespace
}  // namespace vt::essai
