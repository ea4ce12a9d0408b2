/*
 * Drives whole grids through painting, scrolling, mouse, keyboard and titles, and checks what
 * their owner is told and what state remains. Most tests size the grid with Dimensionner, so that
 * a cell is 40 by 10 pixels and a pixel can be turned into a cell by hand. Handlers write to a
 * journal or a counter, which makes the order and number of calls part of what is checked. Tests
 * that need visible widgets or real scroll bars wait for the window to be exposed first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <string>
#include <vector>

#include "GrilleEssai.h"
#include "ui/grid/control/Libelles.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using namespace essai;

// Column first, then row, so "(2,3)" in a journal means column 2, row 3.
std::string Texte(const char* nom, TCoordonneeGrille c) {
  return std::string(nom) + "(" + std::to_string(c.Col) + "," + std::to_string(c.Row) + ")";
}

// Records the cursor events of a paint, as an owner behind a table cursor sees them.
struct Proprietaire {
  std::vector<std::string> journal;
  // The handlers keep the address of this object, so it must stay in place for as long as the grid
  // can paint.
  explicit Proprietaire(TCustomGrille& g) {
    g.SurSauverPointeursLigne = [this](QObject*) { journal.push_back("sauver ligne"); };
    g.SurSauverPointeursColonne = [this](QObject*) { journal.push_back("sauver colonne"); };
    g.SurAccederAuPremierLigne = [this](QObject*, TCoordonneeGrille c) { journal.push_back(Texte("premiere ligne", c)); };
    g.SurAccederAuPremierColonne = [this](QObject*, TCoordonneeGrille c) { journal.push_back(Texte("premiere colonne", c)); };
    g.SurAvancerLigne = [this](QObject*, TCoordonneeGrille c) { journal.push_back(Texte("ligne", c)); };
    g.SurAvancerColonne = [this](QObject*, TCoordonneeGrille c) { journal.push_back(Texte("colonne", c)); };
    g.SurRestaurerPointeursLigne = [this](QObject*) { journal.push_back("restaurer ligne"); };
    g.SurRestaurerPointeursColonne = [this](QObject*) { journal.push_back("restaurer colonne"); };
    g.OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect&) { journal.push_back(Texte("dessin", {c, r})); };
  }
};

TEST(Grille, LaPeintureParcourtLesCellulesDansLOrdre) {
  TCustomGrille g;
  Dimensionner(g, 3, 2);
  Proprietaire p(g);
  g.grab();
  // Rows are the outer loop. Each new row moves the row cursor and then brings the column cursor
  // back to column 0, which is why "colonne(0,1)" follows "ligne(0,1)". Every cursor step comes
  // before the drawing of its cell, so the owner is already on the right record when asked to
  // draw.
  const std::vector<std::string> attendu{
      "sauver ligne",     "premiere ligne(0,0)", "sauver colonne",      "premiere colonne(0,0)", "dessin(0,0)",
      "colonne(1,0)",     "dessin(1,0)",         "colonne(2,0)",        "dessin(2,0)",           "ligne(0,1)",
      "colonne(0,1)",     "dessin(0,1)",         "colonne(1,1)",        "dessin(1,1)",           "colonne(2,1)",
      "dessin(2,1)",      "restaurer ligne",     "restaurer colonne"};
  EXPECT_EQ(p.journal, attendu);

  // Columns outside: the axes exchange, and the column cursor is restored first.
  p.journal.clear();
  // With columns outside, entries 0 to 3 save and position both cursors and entry 4 draws (0,0),
  // so entry 5 is the first step down the column.
  g.SetPrioriteAffichage(paColonnes);
  g.grab();
  ASSERT_GE(p.journal.size(), 5u);
  EXPECT_EQ(p.journal[0], "sauver colonne");
  EXPECT_EQ(p.journal[1], "premiere colonne(0,0)");
  EXPECT_EQ(p.journal[2], "sauver ligne");
  EXPECT_EQ(p.journal[5], "ligne(0,1)");
  EXPECT_EQ(p.journal[p.journal.size() - 2], "restaurer colonne");
  EXPECT_EQ(p.journal.back(), "restaurer ligne");
}

TEST(Grille, CellulesHorsDeLaRegionPasDessineesMaisParcourues) {
  TCustomGrille g;
  Dimensionner(g, 3, 2);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // Attached only once the window is exposed, which keeps the earlier paints out of the journal.
  Proprietaire p(g);
  g.CellArea()->repaint(QRect(45, 1, 20, 5));  // inside cell (1, 0) only
  int32_t dessins = 0, pas = 0;
  // rfind with position 0 tests for a prefix; the conditional picks the counter to increase.
  for (const auto& l : p.journal) (l.rfind("dessin", 0) == 0 ? dessins : pas)++;
  EXPECT_EQ(dessins, 1);
  // The 12 are 2 saves, 2 first positions, 2 restores and 6 moves. A cursor that skipped the cells
  // outside the region would be on the wrong record for the next one drawn.
  EXPECT_EQ(pas, 12);  // every cursor event of the 6 cells still comes
}

TEST(Grille, SansCelluleLaFenetreSeCacheEtRevientEnHaut) {
  TCustomGrille g;
  Dimensionner(g, 5, 8);
  g.SetRowCount(40);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  g.AllerACellule(0, 10);
  // Row 10 at 10 pixels a row gives 100; the argument false asks for the vertical bar.
  EXPECT_EQ(g.PositionAscenseur(false), 100);
  // Losing all columns hides the scroll box and also forgets the scroll position, so the grid
  // comes back at (0,0) and not at row 10.
  g.SetColCount(0);
  EXPECT_FALSE(g.GetScrollBox()->isVisible());
  EXPECT_EQ(g.CelluleDuPixel(10, 10), AucuneCellule);
  g.SetColCount(5);
  EXPECT_TRUE(g.GetScrollBox()->isVisible());
  EXPECT_EQ(g.CelluleHautGauche(), (TCoordonneeGrille{0, 0}));
  // Counts below 0 are ignored.
  g.SetRowCount(-2);
  EXPECT_EQ(g.RowCount(), 40);
}

TEST(Grille, DefilementParIncrementsEtEvenementsHautGauche) {
  TCustomGrille g;
  Dimensionner(g, 5, 8);
  g.SetRowCount(40);
  g.SetScrollingOption(so_Increments);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // Two separate counters: one handler receives two cells, the other only learns that the top-left
  // cell changed.
  int32_t deplacements = 0, changements = 0;
  g.OnTopLeftMoved = [&](QObject*, TCoordonneeGrille, TCoordonneeGrille) { ++deplacements; };
  g.OnTopLeftChanged = [&](QObject*) { ++changements; };
  QScrollBar* v = g.GetScrollBox()->verticalScrollBar();
  EXPECT_EQ(v->singleStep(), g.RowHeight());
  v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(g.CelluleHautGauche().Row, 1);
  EXPECT_EQ(deplacements, 1);
  EXPECT_EQ(changements, 1);
  // A thumb drag shorter than a cell moves nothing and says nothing.
  v->setSliderDown(true);
  // From 10, a thumb at 16 has moved 6 pixels, less than the 10 of a row. At 37 it has passed two
  // rows and the bar settles on 30, with a single change event for both.
  v->setSliderPosition(16);
  EXPECT_EQ(v->value(), 10);
  EXPECT_EQ(deplacements, 1);
  v->setSliderPosition(37);
  EXPECT_EQ(v->value(), 30);
  EXPECT_EQ(changements, 2);
  v->setSliderDown(false);
  // Going to the top is not a scroll by cells: ignored.
  v->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(v->value(), 30);
}

TEST(Grille, ClicDroitSurLesCellulesEtSelection) {
  TCustomGrille g;
  Dimensionner(g);
  g.SetGrilleOption(go_Selection);
  std::vector<std::string> journal;
  g.SurGrilleRightClick = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    journal.push_back(Texte("droit", c));
  };
  g.SurGrilleMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    journal.push_back(Texte("haut", c));
  };
  g.SurRowSelectionChange = [&](QObject*, TCoordonneeGrille c) { journal.push_back(Texte("ligne choisie", c)); };
  // Pixel (85, 35) lies in column 85 / 40 = 2 and row 35 / 10 = 3. A right click reports only
  // itself: neither a selection nor a mouse-up follows.
  Appuyer(g, {85, 35}, Qt::RightButton);
  Relacher(g, {85, 35}, Qt::RightButton);
  EXPECT_EQ(journal, (std::vector<std::string>{"droit(2,3)"}));
  journal.clear();
  Appuyer(g, {85, 35});
  Relacher(g, {85, 35});
  // The row event carries -1 as its column, and it comes before the mouse-up, so a mouse-up
  // handler already sees the new selection.
  EXPECT_EQ(journal, (std::vector<std::string>{"ligne choisie(-1,3)", "haut(2,3)"}));
  // Selected columns and rows count from 1, with 0 for none, while events count from 0: column 2
  // is read back as 3 here, and row 3 as 4 below.
  EXPECT_EQ(g.ColonneSelectionnee(), 3);
  // Leaving the selection of columns drops the selected column.
  g.SetGrilleOption(go_RowSelection);
  EXPECT_EQ(g.ColonneSelectionnee(), 0);
  EXPECT_EQ(g.LigneSelectionnee(), 4);
}

// The orientation can be chosen only while the two counts are equal. Once they differ the larger
// decides: 4 per column against 1 per row gives 1, then 6 per row against 4 gives 2.
TEST(Grille, OrientationSuitLesCellulesParLigneEtColonne) {
  TCustomGrille g;
  EXPECT_EQ(g.Orientation(), 2);
  g.SetCellulesParLigne(1);  // equal counts: kept, and may be set
  EXPECT_EQ(g.Orientation(), 2);
  g.SetOrientation(1);
  EXPECT_EQ(g.Orientation(), 1);
  g.SetCellulesParColonne(4);
  EXPECT_EQ(g.Orientation(), 1);
  g.SetCellulesParLigne(6);
  EXPECT_EQ(g.Orientation(), 2);
  g.SetOrientation(1);  // refused while the counts differ
  EXPECT_EQ(g.Orientation(), 2);
}

TEST(Grille, TitresSelectionEtDoubleClic) {
  TCustomGrille g;
  Dimensionner(g);
  g.SetGrilleOption(go_ColSelection);
  g.SetTitreColonnes({"lundi", "mardi", "", "jeudi"});
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  TCadreLibelles* cadre = g.CadreColonnes();
  // A press on the second title selects column 2.
  const int32_t x = cadre->Origine() + 40 + 20;
  QTest::mouseClick(cadre, Qt::LeftButton, {}, QPoint(x, 10));
  EXPECT_EQ(g.ColonneSelectionnee(), 2);
  // Without a double-click event no rectangle is kept.
  cadre->grab();
  EXPECT_EQ(cadre->LibelleDuPoint(x, 10), -1);
  int32_t indice = -1;
  g.SurTitreColonneDblClickOnLibelle = [&](QObject*, const QRect&, int32_t i, bool&) { indice = i; };
  // Title rectangles are recorded while the frame paints, so it has to be painted again after the
  // handler is set.
  cadre->grab();
  ASSERT_TRUE(cadre->RectangleLibelle(1).has_value());
  EXPECT_FALSE(cadre->RectangleLibelle(2).has_value());  // an empty title is not drawn
  const TRect r = *cadre->RectangleLibelle(1);
  QTest::mouseDClick(cadre, Qt::LeftButton, {}, QPoint(r.left + 1, r.top + 1));
  // The handler's index counts from 0, unlike the selected column 2 above for the same title.
  EXPECT_EQ(indice, 1);
  // New titles drop the rectangles of the old ones.
  g.SetTitreColonnes({"a"});
  EXPECT_EQ(cadre->LibelleDuPoint(r.left + 1, r.top + 1), -1);
}

TEST(Grille, EchapSansGestionnaireNeTouchePasALaCreation) {
  // Every step is accepted, so the state depends only on the events that the grid passes on.
  struct Creation : TCreationBlocManuelle {
    using TCreationBlocManuelle::TCreationBlocManuelle;
    bool CreationPossible() override { return true; }
    uint8_t TesterDebut(const TPositionCreation&, QString&) override { return TD_Accepte; }
    bool PeutCommencer(const TPositionCreation&) override { return true; }
    bool Commencer(const TPositionCreation&) override { return true; }
    bool Etendre(const TPositionCreation&) override { return true; }
    bool Terminer() override { return true; }
  } creation;
  TCustomGrille g;
  Dimensionner(g);
  creation.SetGrille(&g);
  // The link is set on both sides: the creation knows its grid and the grid its creation.
  g.SetCreationBlocManuelle(&creation);
  g.SetEscapeOptions(es_Clavier | es_ClickAilleurs);
  Appuyer(g, {10, 12});
  ASSERT_EQ(creation.Etat(), TCreationBlocManuelle::Arme);
  // Keyboard escape is among the options, but without a SurEscape handler the key leaves the armed
  // creation alone.
  QTest::keyClick(&g, Qt::Key_Escape);
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Arme);
  int32_t echappements = 0;
  // Adding the values instead of storing the last one makes a repeated call show in the total.
  g.SurEscape = [&](QObject*, TEscapeOption o) { echappements += o; };
  // Moving from y = 12 to y = 25 goes from row 1 to row 2 with the button held, which turns the
  // armed state into a creation.
  Deplacer(g, {10, 25});
  ASSERT_EQ(creation.Etat(), TCreationBlocManuelle::Creation);
  QTest::keyClick(&g, Qt::Key_Escape);
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Repos);
  EXPECT_EQ(echappements, es_Clavier);
  g.SetCreationBlocManuelle(nullptr);
}

// Row titles turned a quarter read upwards: their ink is taller than wide.
TEST(Grille, TitresDeLignesTournes) {
  TCustomGrille g;
  g.SetEpaisseurTitreColonnes(20);
  g.SetEpaisseurTitreLignes(30);
  g.SetVisibleRow(2);
  g.SetRowCount(2);
  g.SetVisibleCol(2);
  g.SetColCount(2);
  g.SetTitreLignes({"Lundi matin", "Mardi"});
  // Leaves 90 pixels for each of the two rows, enough length for a turned title.
  g.resize(200, 20 + 2 + 4 + 2 * 90);
  g.SetVertCadreOrientation(90);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  const QImage image = g.CadreLignes()->grab().toImage();
  QRect encre;
  // Only the first 90 lines are scanned, so the second title stays out of the measure. Each dark
  // pixel widens the bounding rectangle of the ink.
  for (int32_t y = 0; y < 90; ++y)
    for (int32_t x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) encre |= QRect(x, y, 1, 1);
  ASSERT_FALSE(encre.isEmpty());
  EXPECT_GT(encre.height(), 2 * encre.width());
}

// An empty week: six days across, half-hours down, the hours typed on the
// left reading upwards, with the lines of the default rule.
TEST(Grille, CaptureDUneSemaineVide) {
  TCustomGrille g;
  g.SetEpaisseurTitreColonnes(24);
  g.SetEpaisseurTitreLignes(44);
  g.SetVisibleCol(6);
  g.SetVisibleRow(20);
  g.SetColCount(6);
  g.SetRowCount(20);
  g.SetHorzCadreAdjust(caCenter);
  g.SetSeparateurTitreColonne(sp_Onglet);
  g.SetGrilleColor(QColor(0xF4, 0xF1, 0xE6));
  g.SetLinesColor(QColor(0x9A, 0x9A, 0x9A));
  g.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
  QStringList heures;
  // Ten hours, each followed by an empty title for its half-hour, fill the 20 rows.
  for (int32_t h = 8; h < 18; ++h) heures << QString("%1h00").arg(h) << QString();
  g.SetTitreLignes(heures);
  g.SetVertCadreAdjust(caCenter);
  g.resize(640, 430);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  const QImage image = g.grab().toImage();
  // 590 / 6 = 98, the remainder being dropped.
  EXPECT_EQ(g.ColWidth(), (640 - 44 - 2 - 4) / 6);
  // The lines of the first full boundary are drawn in the lines colour.
  const QPoint cellules = g.DepuisCellules({g.ColWidth() / 2 + 40, 2 * g.RowHeight()});
  EXPECT_NE(image.pixelColor(cellules), g.GrilleColor());
  vt::essai::GarderCapture(image, "grille_semaine_vide.png");
}

}  // namespace
}  // namespace vt
