// Placing a course from a week grid, tried as a planner would: select a
// block, drag its frame, drop it by double click, answer the question; the
// course changes through the course service and the grids follow. Stretching
// a block and the question's texts are in EtirementGrilleTest.cpp.

#include <gtest/gtest.h>

#include <QTest>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/services/TraitementsCours.h"
#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/PlacementGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

// One test suite with EtirementGrilleTest.cpp: the same fixture type.
using PlacementGrille = BasePlacement;

// The bounds of the pixels that differ between two pictures of one size.
QRect Differences(const QImage& a, const QImage& b) {
  // Starts as a null rectangle, which a union ignores, so two identical pictures give a null
  // result. Only the first picture's size bounds the loops, hence the need for equal sizes.
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

void Capturer(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

TEST_F(PlacementGrille, UnCoursGlissepuisDeposeParDoubleClic) {
  // A day has 20 places, so 22 is day 1, place 2, both counted from zero; the best place, 66, is
  // day 3, place 6.
  const uint32_t a = CoursDe30(22, 2);  // Tuesday, third place
  meilleure = 66;
  TGrilleZoom& g = Grille();
  const QImage avant = g.grab().toImage();
  const QPoint origine = g.CellArea()->mapTo(&g, QPoint(0, 0));
  // RectangleBloc answers in the cell area's coordinates while the pictures are of the whole grid,
  // hence the shift by the cell area's origin. Two pixels more on each side leave room for the
  // block's borders.
  auto pixels = [&](int32_t ligne, int32_t place) {
    const TRect r = g.RectangleBloc(CellulesDuBloc(g.Orientation(), ligne, place, 2));
    return QRect(r.left, r.top, r.Largeur(), r.Hauteur()).translated(origine).adjusted(-2, -2, 2, 2);
  };

  TBlocShape* bloc = ShapeDuBloc(g, 1);
  ASSERT_NE(bloc, nullptr);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  TBlocDeplacement* cadre = g.BlocDeplacement();
  TBlocMeilleurePlace* marqueur = g.BlocMeilleurePlace();
  ASSERT_TRUE(cadre->EstVisible());
  ASSERT_TRUE(marqueur->EstVisible()) << "the best place is marked";
  EXPECT_EQ(marqueur->Debut(), 66u);
  EXPECT_EQ(marqueur->JourneeCourante(), g.Ligne(3));
  EXPECT_TRUE(marqueur->Possible) << "a free place: aqua";
  Capturer(g, "grille_cours_selectionne.png");

  // Held button: two days on and three places down; the release keeps the candidate only.
  TBlocShape* s = cadre->ShapeCourante();
  // Two columns on and three rows down from 22 gives 22 + 2 * 20 + 3 = 65, the candidate expected
  // below.
  const QPoint depart = s->rect().center();
  QTest::mousePress(s, Qt::LeftButton, {}, depart);
  GlisserVers(s, depart + QPoint(2 * g.ColWidth(), 3 * g.RowHeight()));
  EXPECT_TRUE(cadre->GlisserEnCours);
  EXPECT_EQ(cadre->DebutCandidat, 65u);
  EXPECT_EQ(cadre->JourneeCourante(), g.Ligne(3));
  Capturer(g, "grille_glissement.png");
  QTest::mouseRelease(s, Qt::LeftButton, {}, s->rect().center());
  EXPECT_FALSE(cadre->GlisserEnCours);
  EXPECT_EQ(cadre->Debut(), 65u) << "the frame stays at the candidate";
  EXPECT_EQ(PlaceDe(a), 22u) << "a release moves nothing";
  EXPECT_TRUE(boites.empty());

  // The double click is what drops the course: until then the base still holds place 22, even
  // though the frame already stands at 65.
  QTest::mouseDClick(s, Qt::LeftButton, {}, s->rect().center());
  ASSERT_EQ(boites.size(), 1u) << "one question, answered yes";
  EXPECT_NE(boites[0].texte.find(SupGrillCeDeplacement.Texte()), std::string::npos);
  EXPECT_EQ(boites[0].texte.back(), '?');
  EXPECT_EQ(PlaceDe(a), 65u) << "moved through the course service";
  EXPECT_EQ(attentes, 1);
  EXPECT_FALSE(attenteVisible);
  EXPECT_TRUE(Blocs(g, 1).empty());
  EXPECT_EQ(Blocs(g, 3), (std::vector<Bloc>{{65, 2, {a}}}));
  EXPECT_TRUE(ContientIndice(fiche.Cours, a));

  // The first picture was taken before the selection, so the frame and the marker must go before
  // the second one; otherwise they would count as differences.
  g.EchapperGrille();
  const QImage apres = g.grab().toImage();
  const QRect changes = Differences(avant, apres);
  // The bounds of the changes must lie within the rectangle that encloses the old and the new
  // block, and the next check wants them to reach both.
  EXPECT_TRUE((pixels(1, 2) | pixels(3, 5)).contains(changes))
      << "only the cells of the two blocks differ: " << changes.x() << "," << changes.y() << " "
      << changes.width() << "x" << changes.height();
  EXPECT_TRUE(pixels(1, 2).intersects(changes) && pixels(3, 5).intersects(changes));
}

// Every case ends in a refusal, so the course must still be at 22 after each one and the same grid
// can serve for the next. DeposerCours is called directly with place 65, without a drag.
TEST_F(PlacementGrille, RefusEtReponsesAuDepot) {
  const uint32_t a = CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille();
  struct Cas {
    const char* nom;
    // Runs once the course is framed and just before the drop, so that what it changes is met by
    // the drop and not by the selection.
    std::function<void()> preparer;
    std::string attendu;  // the text of the one box shown
    bool depose;
  };
  // Place 65 is marked both occupied and occupied by a locked course, on weeks 1 to 30, the weeks
  // of the course.
  auto verrouille = [] {
    DiagnosticsCourants()->AjouterSymptome(65, TD::Plage(1, 30), DOccupe, false, 0, 0);
    DiagnosticsCourants()->AjouterSymptome(65, TD::Plage(1, 30), DOccupeVerrouille, false, 0, 0);
  };
  const std::vector<Cas> cas = {
      {"the planner answers no", [this] { reponse = 7; }, SupGrillCeDeplacement.Texte(), false},
      {"a locked course in the way", verrouille, SupGrillPresenceCoursVerrOuProtege.Texte(), false},
      // Every week of the place blocked by a resource's unavailability: the
      // question, answered no, names why the place is not free.
      {"a resource unavailable there, the planner declines",
       [this] {
         DiagnosticsCourants()->AjouterSymptome(65, TD::Plage(1, 30), DIndispoRessource, false, 0, 0);
         reponse = 7;
       },
       SupGrillSurBloquants.Texte() + " ?", false},
      {"a user without the right", [] { DefinirLoginCourant(""); }, SupRessourceSuppressionImpossibleDroitUtilisateur.Texte(),
       false},
      {"the course changed since it was framed",
       [this, a] { Changer(a, [](TypeCoursXi& c) { c.nombreSemaines = 29; }); }, SupGrillCoursModifieEntreTemps.Texte(),
       false},
      {"the service refuses the place",
       [] { PortsServiceCours().SemainesPlaceRefusees = [](uint32_t, uint32_t, bool, bool, TypeEnsembleEtatCours) {
              return TD::MasqueSemaines;
            }; },
       SupGrillCoursNonPlace.Texte(), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Drops the previous case's frame and replaces the diagnostics, so that symptoms added at
    // place 65 by one case do not decide the outcome of the next.
    g.EchapperGrille();
    RemplacerDiagnosticsCourants(NombrePlaces());
    TBlocShape* bloc = ShapeDuBloc(g, 1);
    ASSERT_NE(bloc, nullptr);
    QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
    ASSERT_TRUE(g.BlocDeplacement()->EstVisible());
    boites.clear();
    // Yes is the default answer and is set before the preparation, which may replace it with 7,
    // the planner's no.
    reponse = BD_ReponseOui;
    c.preparer();
    EXPECT_EQ(g.DeposerCours(65), c.depose);
    // The expected text may be part of a longer one and in any of the boxes shown, so all of them
    // are searched.
    bool vu = false;
    for (const Boite& b : boites) vu |= b.texte.find(c.attendu) != std::string::npos;
    EXPECT_TRUE(vu) << (boites.empty() ? std::string("no box") : boites.back().texte);
    EXPECT_EQ(PlaceDe(a), 22u);
    EXPECT_FALSE(attenteVisible) << "no wait screen is left behind";
    EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{22, 2, {a}}})) << "the course is shown where it stands";
    // The login and the service's port are global: left as a case set them, they would make the
    // following cases fail for the wrong reason.
    DefinirLoginCourant("SPR");
    PortsServiceCours().SemainesPlaceRefusees = nullptr;
  }
  // The course lasts two places, so from the last place of the week it would run over the end.
  EXPECT_FALSE(g.DeposerCours(NombrePlaces() - 1)) << "past the week's end: nothing";
}

// A weekly planning processing one week: a double click on the frame moved
// to another week's row adds a lesson there, once the planner confirms.
TEST_F(PlacementGrille, SeanceAjouteeSurUneAutreSemaine) {
  struct Cas {
    const char* nom;
    uint32_t semaineLigne;
    int32_t reponse;
    std::string attendu;  // a text of the boxes shown
    bool ajoutee;
  };
  const std::vector<Cas> cas = {
      {"a free week, confirmed", 12, BD_ReponseOui, SupGrillCePlacement.Texte(), true},
      {"the planner answers no", 12, 7, SupGrillCePlacement.Texte(), false},
      {"a week the course already has", 3, BD_ReponseOui, SupBlocShapeDeplacementImpossibleAjouterSeance.Texte(),
       false},
  };
  uint32_t jour = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case on its own day, so that the earlier lessons stay out of its way.
    ++jour;
    // Days 1, 2 and 3 give places 30, 50 and 70, each the eleventh place of its day.
    const uint32_t place = jour * 20 + 10;
    const uint32_t a = CoursPlace(place, 2, E::Pose, Sem(1, 10));
    Changer(a, [](TypeCoursXi& x) { x.nombreSemaines = 10; });
    // One single week is processed, and it is one the course already has (5 among 1 to 10). The
    // row below shows another week, 12 or 3, and that gap is what turns the drop into an added
    // lesson.
    ParametresTraitement().SemainesTraitement = TD::Plage(5, 5);
    TGrilleZoom& g = Grille();
    g.SetGenreGrille(2);
    g.SetSemainesLigne(int32_t(jour), TD::Plage(c.semaineLigne, c.semaineLigne));
    TBlocDeplacement& b = *g.BlocDeplacement();
    // The frame is shown and moved by calls instead of a drag: first the course, then the row of
    // the other week, then the positioning. The place stays the same; only the week differs.
    ASSERT_TRUE(b.Afficher(a, nullptr));
    b.SetJourneeCourante(g.Ligne(int32_t(jour)));
    b.Positionner();
    ASSERT_TRUE(b.AjoutSeance());
    ASSERT_EQ(b.Debut(), place);
    boites.clear();
    reponse = c.reponse;
    TBlocShape* s = b.ShapeCourante();
    ASSERT_NE(s, nullptr);
    QTest::mouseDClick(s, Qt::LeftButton, {}, s->rect().center());
    bool vu = false;
    for (const Boite& x : boites) vu |= x.texte.find(c.attendu) != std::string::npos;
    EXPECT_TRUE(vu) << (boites.empty() ? std::string("no box") : boites.back().texte);
    // The lesson is the course's, or a son's when the service split it.
    TCardinalDynArray cours;
    TCours::ListeFils(a, cours);
    cours.push_back(a);
    uint64_t semaines = 0;
    for (uint32_t n : cours) {
      TypeCoursXi x{};
      // A father holds no place of its own.
      if (!TCours::Lire(n, x) || !EstPlace(x.etat) || TCours::EstPere(n)) continue;
      semaines |= x.domaineCours.semaines.Semaines() & TD::MasqueSemaines;
      EXPECT_EQ(x.place, place) << "course " << n;
    }
    const uint64_t douze = TD::Plage(12, 12).Semaines();
    // Week 12 must appear only in the confirmed case. In the third case the row shows week 3,
    // already held by the course, so nothing is added and week 5 stays the processed one.
    EXPECT_EQ((semaines & douze) != 0, c.ajoutee);
    EXPECT_NE(semaines & TD::Plage(1, 10).Semaines(), 0u) << "the course keeps its weeks";
    EXPECT_EQ(ParametresTraitement().SemainesTraitement.Semaines() == douze, c.ajoutee)
        << "the processed week becomes the lesson's";
    EXPECT_FALSE(attenteVisible);
    g.EchapperGrille();
  }
}

TEST_F(PlacementGrille, MenuDesBlocsSurLeCadre) {
  CoursDe30(22, 2);
  TGrilleZoom& g = Grille();
  QMenu menu;
  menu.addAction("Déplacer");
  g.MenuBlocs = &menu;
  TBlocShape* bloc = ShapeDuBloc(g, 1);
  ASSERT_NE(bloc, nullptr);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  TBlocShape* cadre = g.BlocDeplacement()->ShapeCourante();
  ASSERT_NE(cadre, nullptr);
  ASSERT_TRUE(cadre->isVisible());
  // Sends the event directly to the frame's shape, so it is handled before the call returns, and
  // tells whether the shape accepted it.
  auto clicDroit = [&] {
    QContextMenuEvent e(QContextMenuEvent::Mouse, cadre->rect().center(), cadre->mapToGlobal(cadre->rect().center()));
    QApplication::sendEvent(cadre, &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(clicDroit()) << "the frame offers the grid's block menu";
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  g.MenuBlocs = nullptr;
  // The menu was hidden just before, so the right click is really sent here; the shape may accept
  // the event or not, as long as the menu stays hidden.
  EXPECT_FALSE(menu.isVisible() || (clicDroit() && menu.isVisible())) << "no menu: nothing pops up";
}

TEST_F(PlacementGrille, LesGrillesSuiventUnCoursPlaceAilleurs) {
  const uint32_t a = CoursDe30(22, 2);
  TGrilleZoom& g = Grille();
  // The hooks must be in place before the service is called: the course is moved without the
  // grid's help, and they are what lets the grid follow. Place 45 is day 2, place 5.
  InstallerCrochetsGrilleCours();
  TypeEnsembleEtatCours verrouilles;
  EXPECT_EQ(ModifierPlaceCoursParService(a, 45, E::Pose, TD::Plage(1, 30), false, false, false, verrouilles,
                                         TD::Plage(1, 30)),
            a);
  EXPECT_TRUE(Blocs(g, 1).empty()) << "gone from where it stood";
  EXPECT_EQ(Blocs(g, 2), (std::vector<Bloc>{{45, 2, {a}}})) << "shown where another screen put it";
  EXPECT_EQ(DepositionnerCoursParService(a, verrouilles, TD::Plage(1, 30)), a);
  EXPECT_TRUE(Blocs(g, 2).empty()) << "unplaced: no block";
  // Empties the follow-up of placements, so that it does not outlive this test's grids.
  InstallerSuiviPlacementCours({});
}

}  // namespace
}  // namespace vt::essai
