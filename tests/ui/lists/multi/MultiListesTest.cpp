#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/multi/RepartitionLignes.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TEST(RepartitionLignes, OrdreEtPartsParTailleDeListe) {
  struct Cas {
    std::vector<int32_t> lignes;
    std::vector<size_t> ordre;
  };
  const Cas ordres[] = {{{1, 5, 3}, {2, 1, 0}}, {{10, 2, 8}, {0, 2, 1}}, {{4}, {0}}, {{}, {}}};
  for (const Cas& c : ordres) EXPECT_EQ(OrdreDeRepartition(c.lignes), c.ordre);

  struct Part {
    int32_t aDonner;
    std::vector<int32_t> lignes, allouees;
  };
  const Part parts[] = {
      {12, {10, 8, 2}, {5, 5, 2}},  // the short list whole, the two others share the rest
      {12, {3, 2, 1}, {3, 2, 1}},   // room for everything: nothing beyond a list's own rows
      {7, {0, 0, 9}, {0, 0, 7}},    // empty lists give their part back
      {0, {4, 4}, {0, 0}},
      {5, {}, {}},
      {50, {0, 0}, {0, 0}},  // no list can take any: the sharing stops
      {-3, {2, 2}, {0, 0}},
  };
  for (const Part& p : parts) EXPECT_EQ(RepartirLignes(p.aDonner, p.lignes), p.allouees) << p.aDonner;

  EXPECT_EQ(HauteurLignesListe(0, 24, 1), 2);
  EXPECT_EQ(HauteurLignesListe(3, 24, 1), 3 * 24 + 2 + 2);
}

// Each cell tells its list and row.
void DessinerCellule(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  auto* panneau = s ? qobject_cast<TQLMultiListes*>(s->parentWidget()) : nullptr;
  if (!panneau || !liste->Canvas()) return;
  liste->Canvas()->drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignVCenter,
                            QString("Liste %1, ligne %2").arg(panneau->IndiceListe(s)).arg(aRow));
}

class PanneauMultiListes : public ::testing::Test {
 protected:
  TQLMultiListes panneau;
  void SetUp() override {
    panneau.resize(240, 300);
    panneau.SetListCount(3);
    panneau.SetColCount(1);
  }
};

TEST_F(PanneauMultiListes, HauteursPartageesEtBarres) {
  panneau.SetNombreLignes(1, 10);
  panneau.SetNombreLignes(2, 8);
  panneau.SetNombreLignes(3, 2);
  panneau.show();
  EXPECT_EQ(panneau.OrdreDistribution(), (std::vector<int32_t>{1, 2, 3}));
  // 300 div 25 = 12 rows: 5, 5 and the short list whole.
  EXPECT_EQ(NombreLignesAllouees(*panneau.Liste(1)), 5);
  EXPECT_EQ(NombreLignesAllouees(*panneau.Liste(2)), 5);
  EXPECT_EQ(NombreLignesAllouees(*panneau.Liste(3)), 2);
  EXPECT_EQ(panneau.Liste(1)->height(), 5 * 25 + 1);
  EXPECT_EQ(panneau.Liste(3)->height(), panneau.Liste(3)->HauteurTotale());
  // Neighbours share one line.
  EXPECT_EQ(panneau.Liste(2)->y(), panneau.Liste(1)->y() + panneau.Liste(1)->height() - 1);
  EXPECT_EQ(panneau.Liste(3)->y(), panneau.Liste(2)->y() + panneau.Liste(2)->height() - 1);
  // No bar up to two rows, a vertical one from three.
  const std::pair<int32_t, TScrollStyle> barres[] = {
      {0, TScrollStyle::ssNone}, {2, TScrollStyle::ssNone}, {3, TScrollStyle::ssVertical}};
  for (const auto& [n, style] : barres) {
    panneau.SetNombreLignes(3, n);
    EXPECT_EQ(panneau.Liste(3)->ScrollBars(), style) << n;
  }
  // A list number out of range answers none and changes nothing.
  EXPECT_EQ(panneau.Liste(0), nullptr);
  EXPECT_EQ(panneau.Liste(4), nullptr);
  EXPECT_EQ(panneau.NombreLignes(9), 0);
  panneau.SetNombreLignes(9, 4);
  EXPECT_EQ(panneau.IndiceListe(panneau.Liste(2)->Liste()), 2);
  EXPECT_EQ(panneau.IndiceListe(&panneau), 0);

  panneau.SetNombreLignes(3, 2);
  panneau.SupprimerColonnes();
  panneau.AjouterColonne("Texte", 220, nullptr, DessinerCellule);
  for (int32_t i = 1; i <= 3; ++i) {
    panneau.Liste(i)->SurAccederAuPremier = [](TQLSkinListe*, TListCoord) { return true; };
    panneau.Liste(i)->SurAvancer = [](TQLSkinListe*, TListCoord) { return true; };
  }
  panneau.Disposer();
  vt::essai::GarderCapture(panneau.grab(), "w63_multiliste.png");
}

TEST_F(PanneauMultiListes, UneSeuleListeSelectionneeEtEvenementsDuPanneau) {
  for (int32_t i = 1; i <= 3; ++i) panneau.SetNombreLignes(i, 3);
  std::vector<QObject*> selections;
  panneau.SurSelection = [&](TQLSkinListe* l) {
    // The other list is emptied before the screen hears of this one.
    EXPECT_EQ(panneau.Liste(1)->NombreSelections(), 0);
    selections.push_back(l);
  };
  panneau.Liste(1)->AjouterSelection(1);
  panneau.Liste(3)->AjouterSelection(2);
  panneau.Liste(3)->Liste()->NotifierSelection();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], panneau.Liste(3));
  EXPECT_EQ(panneau.NombreSelectionnes(), 1);

  // Without its handler the drag ghost reads the default text.
  EXPECT_EQ(panneau.Liste(2)->Liste()->SurAccederInfoFantome(panneau.Liste(2)->Liste(), 0, 1), "Sélection");

  std::vector<std::pair<int32_t, int32_t>> retailles;
  panneau.SurRetaillerColonne = [&](QObject*, int32_t i, int32_t c) { retailles.push_back({i, c}); };
  panneau.SetLargeurColonne(1, 90);
  EXPECT_EQ(retailles, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(panneau.Liste(3)->LargeurColonne(1), 90);

  // The same column count keeps what the lists have, even without columns.
  panneau.SupprimerColonnes();
  panneau.SetColCount(0);
  EXPECT_EQ(panneau.Liste(1)->NombreColonnes(), 0);
  panneau.SetColCount(2);
  EXPECT_EQ(panneau.Liste(2)->IdentifiantColonne(2), "2");
}

}  // namespace
}  // namespace vt
