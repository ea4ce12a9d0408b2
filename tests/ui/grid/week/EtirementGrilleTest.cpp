// Stretching a block of a week grid by either end, tried as a planner would,
// and the texts of the question asked before a placed course changes; the
// placing itself is in PlacementGrilleTest.cpp.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;
// One test suite with PlacementGrilleTest.cpp: the same fixture type.
using PlacementGrille = BasePlacement;

// Drives the stretching of a placed course with real mouse events and checks what reaches the
// course table. A click on a block brings up the moving block, which works out which ends can be
// pulled; a press near an edge, a drag and a release then change the place and the duration. The
// engine's answers come from functions the tests install in global ports, set before the grid is
// used and emptied at the end. The last test needs no grid and compares the wording of the
// confirmation question for several situations.
TEST_F(PlacementGrille, CotesEtirablesEtDureesAtteignables) {
  const uint32_t a = CoursDe30(30, 2);
  uint32_t avant = 4, apres = 2;
  TypePortAccesCours acces = PortAccesCours();
  acces.ExtensionPossible = [&](bool versLeHaut, bool, uint64_t) { return versLeHaut ? avant : apres; };
  InstallerPortAccesCours(acces);
  meilleure = 30;
  TGrilleZoom& g = Grille();
  TBlocShape* bloc = ShapeDuBloc(g, 1);
  ASSERT_NE(bloc, nullptr);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  TBlocDeplacement& b = *g.BlocDeplacement();
  ASSERT_TRUE(b.EstVisible());
  // Etirable only returns what CalculerEtirements last worked out, so the calculation is run again
  // before each reading.
  auto cotes = [&b] {
    b.CalculerEtirements(false);
    return std::vector<bool>{b.Etirable(0), b.Etirable(1), b.Etirable(2), b.Etirable(3)};
  };
  // The course lasts 2 places. Index 0 follows the 4 places allowed towards the top, which leaves
  // room to grow; index 2 follows the 2 allowed the other way, which leaves none. Indices 1 and 3
  // tell whether it can shrink, and 2 can still become 1.
  EXPECT_EQ(cotes(), (std::vector<bool>{true, true, false, true})) << "the end meets an occupied place";
  auto changer = [&](uint32_t duree) { Changer(a, [duree](TypeCoursXi& c) { c.duree = duree; }); };
  changer(1);
  EXPECT_EQ(cotes(), (std::vector<bool>{true, false, true, false})) << "one place cannot shrink";
  changer(2);
  // The installed function holds avant by reference, so the new figure counts from the next call
  // without installing the port again.
  avant = 999;
  const uint64_t trente = TD::Plage(1, 30).Semaines();
  TDureesCours d = DureesMaximalesCours(a, trente);
  EXPECT_EQ(d.Avant, PlacesParJour()) << "never past the day, whatever the engine answers";
  EXPECT_EQ(d.Apres, 2u);
  EXPECT_EQ(d.Minimum, 1u);
  // Given week 5 alone, the longest duration towards the start and the shortest one both fall back
  // on the current 2, which leaves nothing to gain or lose.
  d = DureesMaximalesCours(a, TD::Plage(5, 5).Semaines());
  EXPECT_EQ(d.Avant, 2u) << "weeks outside those processed: the duration stays";
  EXPECT_EQ(d.Minimum, 2u);
  EXPECT_EQ(DureesMaximalesCours(9999, trente).Avant, 0u) << "no such course";
  b.CalculerEtirements(true);
  EXPECT_FALSE(b.Etirable(0));
  // The port outlives the test while its function refers to locals of this one, so it is emptied
  // before they go.
  InstallerPortAccesCours({});
}

// Follows one drag from press to refused question. During the drag the engine must read the
// candidate duration in the course table, while any reading outside the valuation must still find
// the stored one.
TEST_F(PlacementGrille, ValeursDuCandidatPendantLEtirement) {
  const uint32_t a = CoursDe30(24, 2);
  TypeCoursXi avant{};
  ASSERT_TRUE(TCours::Lire(a, avant));
  TypePortAccesCours acces = PortAccesCours();
  acces.ExtensionPossible = [](bool, bool, uint64_t) { return 4u; };
  InstallerPortAccesCours(acces);
  // The engine sees the course as it reads it from the table.
  std::vector<std::pair<uint32_t, uint32_t>> vus;
  TypePortEvaluateur evaluateur = PortEvaluateur();
  // Stands in for the valuation and fills neither values nor diagnostics. It reads the course back
  // through TCours::Lire, as the engine would, and notes the place and duration found at that
  // moment.
  evaluateur.RemplirValeursEtDiagnostics = [&](uint32_t cours, const TypeDomaineHebdomadaire&, int32_t, bool,
                                               TValPlaces*, TDiagnostics*) {
    TypeCoursXi x{};
    if (cours == a && TCours::Lire(cours, x)) vus.emplace_back(x.place, x.duree);
  };
  InstallerPortEvaluateur(evaluateur);
  meilleure = 24;
  TGrilleZoom& g = Grille();
  TBlocShape* bloc = ShapeDuBloc(g, 1);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  TBlocDeplacement* cadre = g.BlocDeplacement();
  auto* s = static_cast<TBlocShapeDeplacement*>(cadre->ShapeCourante());
  // Two pixels above the bottom edge, halfway across, which falls in the zone that stretches the
  // end rather than moving the block.
  const QPoint bout(s->width() / 2, s->height() - 2);
  QTest::mousePress(s, Qt::LeftButton, {}, bout);
  // One row of the grid is one place, so this drag takes the candidate from 2 places to 3.
  GlisserVers(s, bout + QPoint(0, g.RowHeight()));
  ASSERT_EQ(cadre->DureeCandidate, 3u);
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus.back(), (std::pair<uint32_t, uint32_t>{24, 3})) << "valued at the candidate duration";
  TypeCoursXi pendant{};
  ASSERT_TRUE(TCours::Lire(a, pendant));
  EXPECT_EQ(static_cast<uint32_t>(pendant.duree), 2u) << "the course itself is untouched";
  // The modification date is compared as well, since a write followed by a write back would
  // restore the duration but could leave a new date.
  EXPECT_EQ(static_cast<double>(pendant.dateModif), static_cast<double>(avant.dateModif));
  reponse = 7;  // no
  QTest::mouseRelease(s, Qt::LeftButton, {}, bout);
  ASSERT_TRUE(TCours::Lire(a, pendant));
  EXPECT_EQ(static_cast<uint32_t>(pendant.duree), 2u) << "the change refused at the question";
  InstallerPortEvaluateur({});
  InstallerPortAccesCours({});
}

// Runs two stretches in a row on the same course, the second starting from the result of the
// first, and reads the table after each release.
TEST_F(PlacementGrille, EtirerUnBlocParSesDeuxBouts) {
  const uint32_t a = CoursDe30(24, 2);
  TypePortAccesCours acces = PortAccesCours();
  acces.ExtensionPossible = [](bool, bool, uint64_t) { return 4u; };
  InstallerPortAccesCours(acces);
  meilleure = 24;
  TGrilleZoom& g = Grille();
  TBlocShape* bloc = ShapeDuBloc(g, 1);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  TBlocDeplacement* cadre = g.BlocDeplacement();
  ASSERT_TRUE(cadre->EstVisible());
  ASSERT_TRUE(cadre->Etirable(2));
  auto* s = static_cast<TBlocShapeDeplacement*>(cadre->ShapeCourante());
  struct Cas {
    const char* nom;
    bool parLeBas;
    int32_t lignes;  // rows dragged
    uint32_t debut;
    uint32_t duree;
  };
  // Place 24 for 2 places becomes 24 for 3 when the end goes down one row. Pulling the start up
  // one row then gives 23 for 4: the end stays put, and 4 is exactly what the engine allows.
  for (const Cas& c : std::vector<Cas>{{"the end down one place", true, 1, 24, 3}, {"the start up one place", false, -1, 23, 4}}) {
    SCOPED_TRACE(c.nom);
    // The moving block and its shape are fetched again on each turn, because the previous release
    // changed the course and another click framed its new block.
    cadre = g.BlocDeplacement();
    s = static_cast<TBlocShapeDeplacement*>(cadre->ShapeCourante());
    ASSERT_TRUE(cadre->EstVisible());
    const QPoint bout = c.parLeBas ? QPoint(s->width() / 2, s->height() - 2) : QPoint(s->width() / 2, 1);
    // Outside a stretching zone the press would not start a stretch, and the figures below would
    // mean nothing.
    ASSERT_NE(s->ZoneEtirement(bout), 0);
    QTest::mousePress(s, Qt::LeftButton, {}, bout);
    EXPECT_EQ(cadre->Mode, 1);
    GlisserVers(s, bout + QPoint(0, c.lignes * g.RowHeight()));
    // The release is sent at the starting point, yet the stretch holds: the outcome comes from the
    // candidate reached during the drag.
    QTest::mouseRelease(s, Qt::LeftButton, {}, bout);
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(a, x));
    EXPECT_EQ(x.place, c.debut);
    EXPECT_EQ(x.duree, c.duree);
    // The next stretch starts from the course as it now stands.
    TBlocShape* nouveau = ShapeDuBloc(g, 1);
    ASSERT_NE(nouveau, nullptr);
    QTest::mouseClick(nouveau, Qt::LeftButton, {}, nouveau->rect().center());
  }
  InstallerPortAccesCours({});
}

TEST_F(PlacementGrille, TextesDeLaQuestion) {
  // Expected texts are put together from the same resource strings as the question, so the test
  // checks their choice and order and not their wording.
  auto t = [](const TChaineRessource& c) { return c.Texte(); };
  struct Cas {
    const char* nom;
    TQuestionPlacement q;
    std::string attendu;
  };
  TQuestionPlacement verrouille;
  verrouille.Verrouille = true;
  verrouille.SemainesTrouvees = verrouille.SemainesCours = 30;
  TQuestionPlacement fractionne;
  fractionne.SimpleDeplace = true;
  fractionne.SemainesTrouvees = 3;
  fractionne.SemainesCours = 10;
  // Copied from the split case, with 1 week of 10 instead of 3. That turns the plural wording into
  // the singular, and the holiday replaces the plain ending about possible weeks.
  TQuestionPlacement uneSemaine = fractionne;
  uneSemaine.SemainesTrouvees = 1;
  uneSemaine.Ferie = true;
  TQuestionPlacement occupe;
  occupe.Occupe = true;
  occupe.Mode = 1;
  occupe.SemainesTrouvees = occupe.SemainesCours = 5;
  // Bloquant is set here as in bloque below, but with Occupe the warning about unplaced courses is
  // given and no week clause follows.
  occupe.Bloquant = true;
  // All of a course's weeks on a place a resource's unavailability blocks,
  // or on a holiday: the question says so.
  TQuestionPlacement bloque;
  // Mode 1 makes the question speak of a placement; the cases that leave Mode alone speak of a
  // move.
  bloque.Mode = 1;
  bloque.Bloquant = true;
  bloque.SemainesTrouvees = bloque.SemainesCours = 30;
  TQuestionPlacement ferie = bloque;
  ferie.Bloquant = false;
  ferie.Ferie = true;
  ferie.SemainesTrouvees = ferie.SemainesCours = 1;
  const std::vector<Cas> cas = {
      {"locked, every week free: the lock line, no week clause", verrouille,
       t(SupConstAttentionCoursVerrouille) + "\r\n " + t(SupGrillConfirmer) + " " + t(SupGrillCeDeplacement)},
      {"a simple course split over three weeks", fractionne,
       " " + t(SupGrillAttention) + " " + t(SupGrillDeplacement) + " " + t(SupGrillProvoquerFractionnementPlusieursSeances) +
           "\r\n\r\n " + t(SupGrillConfirmer) + " " + t(SupGrillCeDeplacement) + " " + t(SupGrillSurLes) + " 3 " +
           t(SupConstSemaines) + " " + t(SupGrillSurPossibles)},
      {"one week, a public holiday", uneSemaine,
       " " + t(SupGrillAttention) + " " + t(SupGrillDeplacement) + " " + t(SupGrillProvoquerFractionnementUneSeance) +
           "\r\n\r\n " + t(SupGrillConfirmer) + " " + t(SupGrillCeDeplacement) + " " + t(SupGrillSurCette) + " " +
           t(SupConstSemaine2) + " " + t(SupGrillSurFerie)},
      {"other courses unplaced", occupe,
       " " + t(SupGrillAttention) + " " + t(SupGrillPlacement) + " " + t(SupGrillProvoquerDepositionnement) +
           "\r\n\r\n " + t(SupGrillConfirmer) + " " + t(SupGrillCePlacement)},
      {"every week blocked: the reason in the week clause", bloque,
       " " + t(SupGrillConfirmer) + " " + t(SupGrillCePlacement) + " " + t(SupGrillSurLes) + " 30 " +
           t(SupConstSemaines) + " " + t(SupGrillSurBloquants)},
      {"the course's one week on a holiday", ferie,
       " " + t(SupGrillConfirmer) + " " + t(SupGrillCePlacement) + " " + t(SupGrillSurCette) + " " +
           t(SupConstSemaine2) + " " + t(SupGrillSurFerie)},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteQuestionPlacement(c.q), c.attendu) << c.nom;
}

}  // namespace
}  // namespace vt::essai
