#include <gtest/gtest.h>

#include <QTest>

#include "ui/lists/skin/ListeTriee.h"

namespace vt {
namespace {

struct Triee {
  TKvdSortedStringList l;
  std::vector<std::pair<char, uint8_t>> tris;
  Triee() {
    for (const char* id : {"A", "B", "C", "D"}) l.Liste()->AjouterColonne(id, 60, id);
    l.Liste()->SetFixedCols(0);
    l.SurTrierColonnes = [this](TKvdSortedStringList*, TypeTrisChanges t) { tris.push_back({'T', t.bits}); };
    l.SurInverserTri = [this](TKvdSortedStringList*, TypeTrisChanges t) { tris.push_back({'I', t.bits}); };
    l.resize(320, 150);
    l.show();
  }
  // A drop by the user over the middle of grid column col.
  void Lacher(int32_t i, int32_t col) {
    TCurseurTri* c = l.Curseur(i);
    const int32_t centre = l.Liste()->RectangleCellule(col, 0).center().x() + l.Liste()->x();
    const QPoint depart(c->Image().width() / 2, 5);
    QTest::mousePress(c, Qt::LeftButton, {}, depart);
    QTest::mouseRelease(c, Qt::LeftButton, {}, depart + QPoint(centre - (c->x() + depart.x()), 0));
  }
};

TEST(ListeTriee, NombreDeTrisEtBarre) {
  Triee t;
  EXPECT_TRUE(t.l.BarreTris()->isHidden());
  EXPECT_EQ(t.l.Liste()->y(), 0);
  t.l.SetNombreTris(5);
  EXPECT_EQ(t.l.NombreTris(), 2);
  EXPECT_EQ(t.l.Liste()->y(), TKvdSortedStringList::HauteurBarre);
  t.l.SetNombreTris(-1);
  EXPECT_EQ(t.l.NombreTris(), 0);
  // One cursor: the second never notifies.
  t.l.SetNombreTris(1);
  t.l.Curseur(1)->ChoisirColonne(1);
  t.tris.clear();
  t.l.Curseur(2)->ChoisirColonne(3);
  EXPECT_TRUE(t.tris.empty());
}

TEST(ListeTriee, EchangeInversionEtColonneCachee) {
  Triee t;
  t.l.SetNombreTris(2);
  t.l.Curseur(1)->ChoisirColonne(4);
  t.l.Curseur(2)->ChoisirColonne(2);
  t.tris.clear();
  // Cursor 2 dropped on cursor 1's column (4, grid column 3): they swap, one report naming both.
  t.Lacher(2, 3);
  EXPECT_EQ(t.l.Curseur(2)->Colonne(), 4);
  EXPECT_EQ(t.l.Curseur(1)->Colonne(), 2);
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'T', (1u << 1) | (1u << 2)}}));
  // Cursor 1 dropped back on its own column: an inversion of that sort alone.
  t.tris.clear();
  t.Lacher(1, 1);
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'I', 1u << 1}}));
  // Its column hidden, cursor 1 goes to the nearest shown column before it.
  t.tris.clear();
  t.l.Liste()->SetColonneVisible("B", false);
  EXPECT_EQ(t.l.Curseur(1)->Colonne(), 1);
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_TRUE(TypeTrisChanges{t.tris[0].second}.Contient(1));
}

TEST(ListeTriee, ReponsesSansGestionnaire) {
  Triee t;
  EXPECT_TRUE(t.l.Liste()->SurRequeteSuppression(t.l.Liste(), {0, 1}));
  EXPECT_EQ(t.l.Liste()->SurParseur(t.l.Liste(), "x"), -1);
  EXPECT_FALSE(t.l.Liste()->SurAccederAuPremier(t.l.Liste(), {0, 1}));
}

}  // namespace
}  // namespace vt
