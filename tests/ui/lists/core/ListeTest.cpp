/*
 * Drives a list widget with synthetic mouse, key, wheel and scroll bar events, then checks its
 * selection, top row, column widths and painted pixels. The widget holds no data of its own here:
 * while painting it calls cursor handlers, and a journal records those calls so that their order
 * can be checked. Data rows count from 1 in the selection, while grid rows also count the title
 * row, so with one title row both numbers agree. Keyboard cases share a fixture with a hand-set
 * clock, which keeps the timed search independent of real time.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>

#include "ListeEssai.h"

namespace vt {
namespace {

// Copies the selection out by its 1-based index, in the order the list keeps it; the expected
// vectors therefore check order as well as content.
std::vector<uint32_t> Selection(const TKvdCustomAbstractList& l) {
  std::vector<uint32_t> s;
  for (int32_t i = 1; i <= l.NombreSelections(); ++i) s.push_back(l.LigneSelectionnee(i));
  return s;
}

TEST(ListePeinture, LesEvenementsDuCurseurSuiventLesLignesEnVue) {
  TListeEssai l;
  TEcranEssai ecran;
  ecran.Brancher(l);
  l.SetColCount(3);
  l.SetFixedCols(0);
  l.resize(300, 200);
  l.InitialiserNombreLignes(3, 0, 0);

  // Two walks (the left fixed columns, even with none, then the data area),
  // each from the top row, in order.
  ecran.journal.clear();
  // Grabbing the viewport paints it at once, so the journal is complete when the call returns. It
  // is cleared just before, to drop what earlier paints recorded.
  l.viewport()->grab();
  const std::vector<std::string> marche = {"sauver", "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer"};
  std::vector<std::string> attendu = marche;
  attendu.insert(attendu.end(), marche.begin(), marche.end());
  EXPECT_EQ(ecran.journal, attendu);

  // No data row: no cursor event, and the creation row is still painted.
  l.SetKvdOptions(l.KvdOptions() + TKvdOptions{TKvdOption::AvecCreation});
  l.InitialiserNombreLignes(0, 0, 0);
  ecran.journal.clear();
  const QImage image = l.viewport()->grab().toImage();
  EXPECT_TRUE(ecran.journal.empty());
  EXPECT_EQ(image.pixelColor(l.RectangleCellule(1, 0).center()), VersQColor(l.CreateColor()));

  // A long list walks only the rows in view, wherever its top is.
  l.InitialiserNombreLignes(1000, 0, 0);
  for (int32_t haut : {1, 501, 990}) {
    l.SetLigneHaut(haut);
    ecran.journal.clear();
    l.viewport()->grab();
    ASSERT_FALSE(ecran.journal.empty());
    // Entry 0 is "sauver", so entry 1 is the first positioning of the cursor. It is compared with
    // the top row the list reports, not with the one requested.
    EXPECT_EQ(ecran.journal[1], "premier 0," + std::to_string(l.LigneHaut()));
    const int32_t dernier = l.LigneHaut() + l.VisibleRowCount();  // the partly shown row
    for (const std::string& evt : ecran.journal) {
      const auto virgule = evt.find(',');
      // "sauver" and "restaurer" carry no cell and have no comma; the other entries end with their
      // row after it.
      if (virgule == std::string::npos) continue;
      const int32_t r = std::stoi(evt.substr(virgule + 1));
      EXPECT_GE(r, l.LigneHaut());
      EXPECT_LE(r, dernier);
    }
  }
}

TEST(ListePeinture, UneLigneSelectionneeSansSelectionNEstPasSurlignee) {
  TListeEssai l;
  l.resize(300, 200);
  l.InitialiserNombreLignes(3, 0, 0);
  l.AjouterSelection(2);
  const QPoint p = CentreCellule(l, 1, 2);
  EXPECT_EQ(l.viewport()->grab().toImage().pixelColor(p), VersQColor(l.CouleurSelection()));
  // SansSelection wins over AvecMultiSelec, which is dropped from the stored options. Row 2 was
  // selected beforehand, so the second grab shows that the highlight depends on the option too.
  l.SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::SansSelection});
  EXPECT_EQ(l.KvdOptions(), TKvdOptions{TKvdOption::SansSelection});
  EXPECT_NE(l.viewport()->grab().toImage().pixelColor(p), VersQColor(l.CouleurSelection()));
}

TEST(ListeProprietes, ErreursEtLargeurs) {
  TListeEssai l;
  // At least one column must stay unfixed. A refused value leaves the former one in place, as the
  // next check shows.
  EXPECT_THROW(l.SetFixedCols(5), EInvalidListOperation);  // equal to ColCount
  EXPECT_EQ(l.FixedCols(), 1);
  EXPECT_THROW(l.SetFixedRows(-1), EInvalidListOperation);
  TListeEssai sansTitre;
  sansTitre.SetFixedRows(0);
  // The creation row takes the place of a fixed row, so turning the option on raises the count
  // from 0 to 1.
  sansTitre.SetKvdOptions({TKvdOption::AvecCreation});
  EXPECT_EQ(sansTitre.FixedRows(), 1);
  // The minimum width applies to every width set, not to the default.
  l.SetLargeurColonneAffichee(2, 3);
  EXPECT_EQ(l.LargeurColonneAffichee(2), 5);
  // Raising the minimum also widens columns already set: column 2 goes from 5 to 80, while the
  // default stays at 64.
  l.SetDefaultMinColWidth(80);
  EXPECT_EQ(l.LargeurColonneAffichee(2), 80);
  EXPECT_EQ(l.DefaultColWidth(), 64);
  EXPECT_THROW(l.SetLargeurColonneAffichee(5, 10), EInvalidListOperation);
}

TEST(ListeSouris, TaillesEtDeplacementsDeColonnes) {
  TListeEssai l;
  l.SetOptions(l.Options() + TListOptions{TListOption::goColSizing, TListOption::goColMoving});
  l.resize(400, 200);
  l.InitialiserNombreLignes(3, 0, 0);
  l.show();
  // The border of column 1 lies at 129 (the fixed column and its line end at 65).
  auto tirer = [&](QPoint de, QPoint a) {
    Souris(l, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    // A move reports no button of its own but carries the left one as held; that is what makes it
    // a drag.
    Souris(l, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    Souris(l, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
  };
  tirer({129, 10}, {66, 10});  // 1 pixel: unchanged
  EXPECT_EQ(l.LargeurColonneAffichee(1), 64);
  // The grab point lies 1 pixel before the border, and that gap is kept: 67 + 1 - 65 gives 3,
  // which is then raised to the minimum of 5.
  tirer({128, 10}, {67, 10});  // 3 pixels: the minimum
  EXPECT_EQ(l.LargeurColonneAffichee(1), 5);
  EXPECT_EQ(l.EtatSouris(), TEtatSouris::Normal);

  // A column moved from 2 to 4 takes its width along; the current cell
  // between them moves back by one.
  std::vector<std::pair<int32_t, int32_t>> deplacements;
  l.OnColumnMoved = [&](TKvdDrawAbstractList*, int32_t de, int32_t vers) { deplacements.push_back({de, vers}); };
  l.SetLargeurColonneAffichee(2, 30);
  // The current cell must sit between the two ends of the move: once column 2 has left, columns 3
  // and 4 become 2 and 3.
  l.DeplacerCourante(3, 1, true);
  tirer(l.RectangleCellule(2, 0).center(), l.RectangleCellule(4, 0).center());
  EXPECT_EQ(deplacements, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}}));
  EXPECT_EQ(l.Courante().X, 2);
  EXPECT_EQ(l.LargeurColonneAffichee(4), 30);
  EXPECT_EQ(l.LargeurColonneAffichee(2), 64);
}

struct CasClic {
  const char* nom;
  TKvdOptions options;
  std::vector<uint32_t> avant;
  Qt::KeyboardModifiers mods;
  uint32_t ligne;
  std::vector<uint32_t> apres;
};

TEST(ListeSelection, ClicsSurUneSelectionDeDepart) {
  using O = TKvdOption;
  const TKvdOptions multi{O::AvecMultiSelec};
  const TKvdOptions seule{};
  const TKvdOptions bascule{O::AvecMultiSelec, O::AvecToggle};
  // With Shift, a click past the last selected row extends from the first one: 3 and 5 with a
  // click on 8 give 3 to 8. Otherwise the range runs from the clicked row to the last one, so a
  // click on 4 gives 4 and 5 and drops 3. With nothing selected there is no anchor, and nothing
  // gets selected.
  const CasClic cas[] = {
      {"simple", multi, {3, 5}, Qt::NoModifier, 7, {7}},
      {"plage apres", multi, {3, 5}, Qt::ShiftModifier, 8, {3, 4, 5, 6, 7, 8}},
      {"plage avant", multi, {3, 5}, Qt::ShiftModifier, 1, {1, 2, 3, 4, 5}},
      {"plage dedans", multi, {3, 5}, Qt::ShiftModifier, 4, {4, 5}},
      {"plage sans depart", multi, {}, Qt::ShiftModifier, 4, {}},
      {"ctrl ajoute", multi, {3}, Qt::ControlModifier, 6, {3, 6}},
      {"ctrl retire", multi, {3, 6}, Qt::ControlModifier, 3, {6}},
      {"ctrl seule sur la choisie", seule, {2}, Qt::ControlModifier, 2, {}},
      {"ctrl seule ailleurs", seule, {2}, Qt::ControlModifier, 4, {4}},
      {"bascule ajoute", bascule, {2}, Qt::NoModifier, 4, {2, 4}},
      {"bascule retire", bascule, {2, 4}, Qt::NoModifier, 2, {4}},
      {"ctrl alt sans deplacement", multi, {2}, Qt::ControlModifier | Qt::AltModifier, 4, {2}},
      {"sans selection", TKvdOptions{O::SansSelection}, {}, Qt::NoModifier, 4, {}},
  };
  for (const CasClic& k : cas) {
    TListeEssai l;
    // The height must show the ten rows, since the click lands at the centre of a cell: 25 for the
    // title and 10 times 25 make 275.
    l.resize(300, 400);
    l.InitialiserNombreLignes(10, 0, 0);
    // The options come before the starting rows, so that these are added under the mode being
    // tested.
    l.SetKvdOptions(k.options);
    for (uint32_t n : k.avant) l.AjouterSelection(n);
    int notifications = 0;
    l.SurSelection = [&](TKvdCustomAbstractList*) { ++notifications; };
    const QPoint p = CentreCellule(l, 1, int32_t(k.ligne));
    Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, k.mods);
    Souris(l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, k.mods);
    EXPECT_EQ(Selection(l), k.apres) << k.nom;
  }

  // The screen may refuse rows of a range.
  TListeEssai l;
  l.resize(300, 400);
  l.InitialiserNombreLignes(10, 0, 0);
  l.AjouterSelection(2);
  // The handler receives a grid cell; taking off the fixed rows and adding 1 gives the data row.
  // Refusing row 4 leaves a hole in the range 2 to 6 without stopping it.
  l.SurRequeteSelection = [](TKvdCustomAbstractList* l, TListCoord c) { return c.Y - l->FixedRows() + 1 != 4; };
  const QPoint p = CentreCellule(l, 1, 6);
  Souris(l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{2, 3, 5, 6}));
}

// Ten data rows, three shown in full.
struct ListeClavier : ::testing::Test {
  TListeEssai l;
  TEcranEssai ecran;
  // Milliseconds returned by the list's clock; they advance only when a test sets them.
  int64_t maintenant = 0;
  std::vector<QString> recherches;
  // Row the search handler answers with; -1 means that nothing matches.
  int32_t reponse = -1;

  void SetUp() override {
    ecran.Brancher(l);
    l.SetColCount(3);
    // The title and three rows take 4 times 25, or 100 pixels; the last 10 show part of a fourth
    // row. The page and top row figures of the tests depend on this height.
    l.resize(300, 110);
    l.InitialiserNombreLignes(10, 0, 0);
    l.show();
    ASSERT_EQ(l.VisibleRowCount(), 3);
    l.Horloge = [this] { return maintenant; };
    l.SurParseur = [this](TKvdCustomAbstractList*, const QString& t) {
      recherches.push_back(t);
      return reponse;
    };
  }
};

TEST_F(ListeClavier, DeplacementsPagesEtDefilement) {
  QTest::keyClick(&l, Qt::Key_Down);  // nothing selected: the current row gets selected
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{1}));
  QTest::keyClick(&l, Qt::Key_Down);
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{2}));
  QTest::keyClick(&l, Qt::Key_Home);
  QTest::keyClick(&l, Qt::Key_Up);  // first row: no move
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{1}));
  QTest::keyClick(&l, Qt::Key_PageDown);  // three below, and it becomes the top row
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{4}));
  EXPECT_EQ(l.LigneHaut(), 4);
  QTest::keyClick(&l, Qt::Key_Down, Qt::ControlModifier);  // scrolls, selection kept
  EXPECT_EQ(l.LigneHaut(), 5);
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{4}));
  // With three full rows in view, row 10 is at the bottom when row 8 is on top.
  QTest::keyClick(&l, Qt::Key_End);
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{10}));
  EXPECT_EQ(l.LigneHaut(), 8);  // the largest top row
  QTest::keyClick(&l, Qt::Key_PageDown);
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{10}));
}

TEST_F(ListeClavier, RechercheDansSaFenetreDUneSeconde) {
  reponse = 6;
  QTest::keyClick(&l, Qt::Key_A);
  maintenant = 900;
  QTest::keyClick(&l, Qt::Key_B);
  // B was typed at 900, so 1100 ms have passed. The Backspace at 2500 still falls within the
  // second and empties the text, yet the handler is called with the empty string.
  maintenant = 2000;  // more than a second later: afresh
  QTest::keyClick(&l, Qt::Key_C);
  maintenant = 2500;
  QTest::keyClick(&l, Qt::Key_Backspace);
  EXPECT_EQ(recherches, (std::vector<QString>{"a", "ab", "c", ""}));
  EXPECT_EQ(Selection(l), (std::vector<uint32_t>{6}));

  struct Cas {
    int32_t reponse;
    std::vector<uint32_t> apres;
  };
  // An answer past the end is brought back to row 10 and 0 to row 1, while -1 leaves the selection
  // where the previous case put it.
  for (const Cas& k : {Cas{99, {10}}, Cas{0, {1}}, Cas{-1, {1}}}) {
    reponse = k.reponse;
    QTest::keyClick(&l, Qt::Key_X);
    EXPECT_EQ(Selection(l), k.apres) << k.reponse;
  }
  // A keyboard move clears the text; Up on the first row is no move and keeps it.
  maintenant = 2600;
  QTest::keyClick(&l, Qt::Key_Up);
  EXPECT_FALSE(l.TexteRecherche().isEmpty());
  QTest::keyClick(&l, Qt::Key_Down);
  EXPECT_TRUE(l.TexteRecherche().isEmpty());
}

TEST_F(ListeClavier, SuppressionAuClavier) {
  l.SetKvdOptions({TKvdOption::AvecSuppression});
  QTest::keyClick(&l, Qt::Key_Delete);  // nothing selected
  EXPECT_EQ(ecran.suppressions, 0);
  l.AjouterSelection(3);
  bool pendant = false;
  l.SurRequeteSuppression = [&](TKvdCustomAbstractList* l, TListCoord c) {
    // The flag is read inside the handler because it holds only while the deletion is under way;
    // it is false again once the key has been handled.
    pendant = l->SuppressionParClavier();
    EXPECT_EQ(c.Y, 3);
    return false;
  };
  QTest::keyClick(&l, Qt::Key_Delete);
  EXPECT_TRUE(pendant);
  EXPECT_EQ(ecran.suppressions, 0);
  EXPECT_FALSE(l.SuppressionParClavier());
  // Without a request handler the list deletes without asking.
  l.SurRequeteSuppression = nullptr;
  // This replaces the handler set by the fixture, so it has to count the deletions itself.
  l.SurSuppression = [&](TKvdCustomAbstractList* l) {
    pendant = l->SuppressionParClavier();
    ++ecran.suppressions;
  };
  QTest::keyClick(&l, Qt::Key_Delete);
  EXPECT_EQ(ecran.suppressions, 1);
  EXPECT_TRUE(pendant);
}

TEST_F(ListeClavier, LaMoletteEtLaBarre) {
  QWheelEvent bas(QPointF(10, 50), QPointF(10, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  // Twenty notches are more than the seven rows left between top rows 1 and 8, so the last ones
  // arrive with the list already at its end.
  for (int i = 0; i < 20; ++i) QApplication::sendEvent(l.viewport(), &bas);
  EXPECT_EQ(l.LigneHaut(), 8);  // stops at the largest top row, still handled
  EXPECT_TRUE(bas.isAccepted());
  EXPECT_EQ(l.verticalScrollBar()->value(), EchelleDefilement);
  l.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(l.LigneHaut(), 6);  // a page back: what a page above would show
  l.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(l.LigneHaut(), 1);
  EXPECT_EQ(l.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace vt
