#include "ui/lists/core/GeometrieListe.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Four columns of 64 (one fixed), one title row and 100 data rows of 24,
// lines of 1, in a client of 200 x 100: columns 1 and 2 and rows 1 to 3 are
// shown in full.
TGeometrieListe Liste() {
  TGeometrieListe g;
  g.ColCount = 4;
  g.RowCount = 101;
  return g;
}

TInfosDessinListe Infos(const TGeometrieListe& g) { return g.CalculerInfosDessin(200, 100, 200); }

TEST(GeometrieListe, DispositionEtCelluleSousPoint) {
  const TGeometrieListe g = Liste();
  const TInfosDessinListe in = Infos(g);
  EXPECT_EQ(in.LimiteFixeH, 65);
  EXPECT_EQ(in.LimiteFixeV, 25);
  EXPECT_EQ(in.DerniereColonneVisible, 2);
  EXPECT_EQ(in.LimiteVisibleH, 195);
  EXPECT_EQ(in.LimiteGrilleH, 200);
  EXPECT_EQ(in.DerniereLigneVisible, 3);
  EXPECT_EQ(in.LimiteGrilleV, 100);

  struct Cas {
    int x, y;
    TListCoord attendue;
  };
  const Cas cas[] = {
      {10, 10, {0, 0}},   {64, 10, {0, 0}},      // a point on a line belongs to the cell on its left
      {65, 30, {1, 1}},   {199, 99, {3, 3}},     // the partly shown column and row
      {201, 10, {-1, -1}}, {-1, 5, {-1, -1}},
  };
  for (const Cas& k : cas) EXPECT_EQ(g.CelluleSousPoint(k.x, k.y, in), k.attendue) << k.x << "," << k.y;

  EXPECT_EQ(g.RectangleCellules(1, 1, 1, 1, in, false), (TRect{65, 25, 129, 49}));
  // Rows out of view have no rectangle; a block past the view stops at it.
  EXPECT_TRUE(EstVide(g.RectangleCellules(0, 50, 3, 50, in, true)));
  EXPECT_EQ(g.RectangleCellules(0, 3, 3, 60, in, true).bottom, 100);
}

TEST(GeometrieListe, HautGaucheMaxEtMessagesDesBarres) {
  TGeometrieListe g = Liste();
  EXPECT_EQ(g.HautGaucheMax(Infos(g)), (TListCoord{2, 98}));

  using M = TMessageDefilement;
  struct Cas {
    bool vertical;
    int32_t depart;
    M message;
    int32_t position;
    int32_t attendu;
  };
  const Cas cas[] = {
      {true, 1, M::PagePlus, 0, 3},      // the last fully shown row minus the top: 2
      {true, 10, M::PageMoins, 0, 8},    // back by what a page above would show
      {true, 1, M::LigneMoins, 0, 1},    // clamped at the first data row
      {true, 98, M::LignePlus, 0, 98},   // and at the largest top row
      {true, 97, M::PagePlus, 0, 98},
      {true, 5, M::Pouce, 0, 1},
      {true, 5, M::Pouce, 16384, 49},
      {true, 5, M::Pouce, 32767, 98},
      {true, 5, M::Debut, 0, 1},
      {true, 5, M::Fin, 0, 98},
      {false, 1, M::PagePlus, 0, 2},
      {false, 2, M::LignePlus, 0, 2},
  };
  for (const Cas& k : cas) {
    g.LigneHaut = k.vertical ? k.depart : 1;
    g.ColonneGauche = k.vertical ? 1 : k.depart;
    const TListCoord hg = g.HautGaucheApresMessage(k.vertical, k.message, k.position, Infos(g));
    EXPECT_EQ(k.vertical ? hg.Y : hg.X, k.attendu) << int(k.message) << " from " << k.depart;
  }

  // A bar page moves the top row by 2, a key page the selection by 3.
  g.LigneHaut = 1;
  EXPECT_EQ(g.PageClavier(Infos(g)), 3);

  // The bar's position on the 0..32767 scale.
  const std::pair<int32_t, int32_t> positions[] = {{1, 0}, {49, 16215}, {98, 32767}};
  for (auto [haut, position] : positions) {
    g.LigneHaut = haut;
    EXPECT_EQ(g.PositionBarreVerticale(Infos(g)), position) << haut;
  }
}

TEST(GeometrieListe, EchelleEtDecalageSurSoixanteQuatreBits) {
  EXPECT_EQ(PositionEchelle(2'000'000'000, 0, 2'000'000'000), EchelleDefilement);
  EXPECT_EQ(PositionEchelle(1'000'000'000, 0, 2'000'000'000), 16384);  // 16383.5, to the nearest
  EXPECT_EQ(PositionEchelle(7, 7, 7), 0);
  EXPECT_EQ(ValeurDepuisEchelle(EchelleDefilement, 1, 2'000'000'000), 2'000'000'000);

  // Rows of 25 pixels with their line: a hundred million of them pass 32 bits.
  TGeometrieListe g;
  g.RowCount = 100'000'002;
  EXPECT_EQ(g.DistanceLignes(1, 100'000'001), 2'500'000'000LL);

  // One column of 500 in a client of 300 scrolls by pixels within 0..200.
  using M = TMessageDefilement;
  struct Cas {
    M message;
    int32_t depart, position, attendu;
  };
  const Cas cas[] = {
      {M::PagePlus, 0, 0, 200}, {M::LignePlus, 0, 0, 7},  {M::LigneMoins, 3, 0, 0}, {M::PageMoins, 200, 0, 0},
      {M::Fin, 0, 0, 200},      {M::Pouce, 0, 150, 150}, {M::Pouce, 0, 999, 200},  {M::Debut, 120, 0, 0},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(DecalageApresMessage(k.message, k.position, k.depart, 500, 300, 7), k.attendu) << int(k.message);
  EXPECT_EQ(DecalageApresMessage(M::PagePlus, 0, 0, 200, 300, 7), 0);  // narrower than the client
}

}  // namespace
}  // namespace vt
