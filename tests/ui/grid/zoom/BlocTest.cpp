/*
 * Checks blocks on a bare grid with no database behind it: where their shapes land, how courses
 * are added and read, which row is current, what mouse presses select, and how a list of blocks is
 * searched. Rows, shapes and blocks are small doubles with plain answers. A test pairs a shape
 * with a row through Ajouter and fills the block's course map; adding a course then reads its
 * place and duration from that map and positions the shape.
 */
#include "ui/grid/zoom/Bloc.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "control/GrilleEssai.h"
#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {
namespace {

using namespace essai;

struct JourneeEssai : TJourneeGrille {
  int32_t indice = 0;
  uint32_t premiere = 0;
  TypeDomaineHebdomadaire semaines;
  // Courses this row claims to show; tests change it between calls to GarderLignesDuCours to
  // decide which rows stay.
  std::set<uint32_t> montres;
  JourneeEssai(int32_t i, uint32_t p) : indice(i), premiere(p) {}
  int32_t IndiceDansGrille() const override { return indice; }
  uint32_t PremierePlace() const override { return premiere; }
  TypeDomaineHebdomadaire Semaines() const override { return semaines; }
  bool MontreCours(uint32_t c) const override { return montres.count(c) > 0; }
};

struct ShapeEssai : TBlocShape {
  using TBlocShape::TBlocShape;
  void DessinerContenu(QPainter&, const QRect&) override {}
};

// Shapes are not created by the block itself, so its pairs are exactly those a test adds, in that
// order.
struct BlocEssai : TBloc {
  std::map<uint32_t, std::pair<uint32_t, int32_t>> cours;  // course: place, duration
  int32_t lectures = 0;
  using TBloc::TBloc;
  void CreerShapes() override {}
  void CompleterShapes() override {}
  bool LireCours(uint32_t c, uint32_t& place, int32_t& duree) override {
    // Counted before the lookup, so a failed reading counts too. An unknown course leaves place
    // and duree untouched.
    ++lectures;
    const auto it = cours.find(c);
    if (it == cours.end()) return false;
    place = it->second.first;
    duree = it->second.second;
    return true;
  }
  uint32_t NombrePlacesSemaine() const override { return 40; }
  ShapeEssai* Ajouter(JourneeEssai& j) {
    auto* s = new ShapeEssai(Grille()->CellArea(), this);
    // The row is kept by address and must outlive the block; here the rows belong to the fixture.
    AjouterPaire(s, &j);
    return s;
  }
};

struct Blocs : ::testing::Test {
  TCustomGrilleZoom grille;
  // First places are 20 apart: place 22 is Tuesday's third, on row 22 - 20 = 2.
  JourneeEssai lundi{0, 0}, mardi{1, 20}, mercredi{2, 40};
  void SetUp() override { Dimensionner(grille); }  // 5 x 8 cells of 40 x 10, time down the rows
};

TEST_F(Blocs, LesShapesSePlacentSurLesCellulesDuBloc) {
  BlocEssai b(&grille);
  ShapeEssai* s = b.Ajouter(mardi);
  b.cours[7] = {22, 2};
  b.AjouterUnCours(7);
  // Column 1, rows 2 and 3: cells (41, 21)-(81, 43), the shape one pixel in.
  EXPECT_EQ(s->geometry(), QRect(42, 22, 36, 20));
  // Off the grid or empty: the shape stays where it was.
  b.SetDebut(40);
  EXPECT_EQ(s->geometry(), QRect(42, 22, 36, 20));
  // One place earlier is one row of 10 pixels higher: 22 - 10 = 12.
  b.SetDebut(21);
  EXPECT_EQ(s->geometry().top(), 12);
  b.SetDuree(0);
  // Place 20 is the first row, so a block with a duration would have moved up from 12; this one
  // does not.
  b.SetDebut(20);
  EXPECT_EQ(s->geometry().top(), 12);
  EXPECT_FALSE(b.EstVisible());
  b.SetVisible(true);
  grille.show();
  EXPECT_TRUE(b.EstVisible());
}

TEST_F(Blocs, CoursAjoutesEtRelectures) {
  BlocEssai b(&grille);
  b.Ajouter(lundi);
  // Both courses share one place and duration, so the block's start does not depend on which was
  // read last.
  b.cours = {{3, {2, 1}}, {9, {2, 1}}};
  b.AjouterUnCours(9);
  b.AjouterUnCours(3);
  EXPECT_EQ(b.lectures, 2);
  b.AjouterUnCours(9);  // already there: no new reading
  EXPECT_EQ(b.lectures, 2);
  b.AjouterCours({3});  // a set always reads again
  EXPECT_EQ(b.lectures, 3);
  b.AjouterCours({});
  EXPECT_EQ(b.lectures, 3);
  // Sorted by number although 9 was added first. Positions count from 1, and -1 means absent.
  EXPECT_EQ(b.ListeCours(), (std::vector<uint32_t>{3, 9}));
  EXPECT_EQ(b.IndiceCours(9), 2);
  EXPECT_EQ(b.IndiceCours(4), -1);
  EXPECT_EQ(b.Debut(), 2u);
}

TEST_F(Blocs, PairesCouranteEtLignesDuCours) {
  BlocEssai b(&grille);
  ShapeEssai* s1 = b.Ajouter(lundi);
  ShapeEssai* s2 = b.Ajouter(mardi);
  b.Ajouter(mercredi);
  // The first pair added became current by itself, so choosing it again reports no change.
  EXPECT_FALSE(b.SelectionnerShape(s1));  // already current
  EXPECT_TRUE(b.SelectionnerShape(s2));
  EXPECT_EQ(b.JourneeCourante(), &mardi);
  b.AjouterUnCours(5);
  mardi.montres = {5};
  mercredi.montres = {5};
  b.GarderLignesDuCours();  // Monday goes; Tuesday stays current
  ASSERT_EQ(b.Paires().size(), 2u);
  // Monday stood before the current pair, so the index falls from 1 to 0 while the shape stays the
  // same.
  EXPECT_EQ(b.IndicePaireCourante(), 0);
  EXPECT_EQ(b.ShapeCourante(), s2);
  mardi.montres.clear();
  b.GarderLignesDuCours();  // the current pair goes: none is current
  EXPECT_EQ(b.Paires().size(), 1u);
  EXPECT_EQ(b.ShapeCourante(), nullptr);
  EXPECT_EQ(b.JourneeCourante(), nullptr);
  // Only Wednesday is left, and week 53 does not come out: the weeks stop at 52.
  mercredi.semaines = TypeDomaineHebdomadaire::Plage(50, 53);
  EXPECT_EQ(b.SemainesDesLignes(), TypeDomaineHebdomadaire::Plage(50, 52));
}

TEST_F(Blocs, PressionsSurUneShape) {
  grille.SetGrilleOption(go_Selection);
  BlocEssai b(&grille);
  ShapeEssai* s = b.Ajouter(mardi);
  b.cours[7] = {22, 2};
  b.AjouterUnCours(7);
  b.SetVisible(true);
  grille.show();
  // Shared state, cleared first so that the check below proves the press set it.
  SelectionSurGrille() = false;
  QTest::mousePress(s, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(SelectionSurGrille());
  EXPECT_EQ(grille.LigneSelectionnee(), 0);
  // Left with the right still down: a chord, nothing selected.
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(5, 15));
  EXPECT_EQ(grille.LigneSelectionnee(), 0);
  QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(5, 15));
  QTest::mouseRelease(s, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(5, 15));
  // Selected columns and rows count from 1: column index 1 gives 2 and row index 3 gives 4, which
  // leaves 0 for nothing selected.
  EXPECT_EQ(grille.ColonneSelectionnee(), 2);
  EXPECT_EQ(grille.LigneSelectionnee(), 4);  // (47, 35) lies in row 3
}

TEST(Bloc, CadresShapesEtCodesDeGenre) {
  // In these three cases the thickness grows with the smaller side: 12 gives 2, 21 gives 3, 35
  // gives 4.
  EXPECT_EQ(EpaisseurCadreBloc(30, 12), 2);
  EXPECT_EQ(EpaisseurCadreBloc(35, 40), 4);
  EXPECT_EQ(EpaisseurCadreBloc(21, 60), 3);
  // The margins are uneven: 1 pixel at the left, top and bottom, 3 at the right.
  EXPECT_EQ(RectangleShape({10, 20, 60, 40}), (TRect{11, 21, 57, 39}));  // 50 x 20 gives 46 x 18
  // Both ends are included: 3 cells from 5 end at 5 + 3 - 1 = 7, all on row 2.
  EXPECT_EQ(CellulesDuBloc(1, 2, 5, 3), (TRect{5, 2, 7, 2}));
  // Kinds 3 and 4 share a code, 6 has none, and adding 128 does not change the result.
  const std::pair<int32_t, int32_t> codes[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 0}, {128 + 5, 5}};
  for (auto [genre, code] : codes) EXPECT_EQ(CodeGenreRessourceGrille(genre), code) << genre;
}

TEST_F(Blocs, ListeDesBlocs) {
  TListeBlocs liste;
  auto* a = new BlocEssai(&grille);
  auto* b = new BlocEssai(&grille);
  a->cours = {{4, {2, 3}}};
  b->cours = {{8, {10, 2}}};
  a->AjouterUnCours(4);
  b->AjouterUnCours(8);
  EXPECT_EQ(liste.Ajouter(a), 1);
  EXPECT_EQ(liste.Ajouter(b), 2);
  int32_t position = 0;
  EXPECT_TRUE(liste.ChercherBlocDuCours(8, position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(liste.ChercherBlocDuCours(5, position));
  std::vector<int32_t> chevauchants;
  // The arguments are a start and a duration: 5-9 falls just between the blocks at 2-4 and 10-11.
  liste.BlocsChevauchant(5, 5, chevauchants);
  EXPECT_TRUE(chevauchants.empty());
  // 4-10 touches the last place of the first block and the first of the second.
  liste.BlocsChevauchant(4, 7, chevauchants);
  EXPECT_EQ(chevauchants, (std::vector<int32_t>{1, 2}));
  std::vector<uint32_t> cours{6};
  // The course already in the vector is kept and the result is sorted.
  liste.UnionCours(cours);
  EXPECT_EQ(cours, (std::vector<uint32_t>{4, 6, 8}));
  // Positions close up after a removal, so the second block becomes number 1.
  liste.Supprimer(1);
  EXPECT_EQ(liste.Nombre(), 1);
  EXPECT_EQ(liste.Bloc(1), b);
}

}  // namespace
}  // namespace vt
