#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {
namespace {

QMimeData* Lignes(const QByteArray& octets) {
  auto* d = new QMimeData;
  d->setData(TQLSkinListe::TypeMimeLignes, octets);
  return d;
}

TEST(GlisserListe, LignesTransporteesSousLeTypePrive) {
  std::unique_ptr<QMimeData> d(Lignes("3 17 42 "));
  EXPECT_EQ(TQLSkinListe::LignesGlissees(d.get()), (std::vector<uint32_t>{3, 17, 42}));
  QMimeData texte;
  texte.setText("3 17");
  EXPECT_TRUE(TQLSkinListe::LignesGlissees(&texte).empty());
  EXPECT_TRUE(TQLSkinListe::LignesGlissees(nullptr).empty());
}

// A drop reaches the skinned list's own handlers with the point in the inner
// list's coordinates; without a handler, or with data of another kind, the
// rows are refused.
TEST(GlisserListe, DepotSurLaListeInterieure) {
  TQLSkinListe liste(nullptr);
  liste.resize(320, 120);
  QWidget* zone = liste.Liste()->viewport();
  ASSERT_TRUE(zone->acceptDrops());
  std::unique_ptr<QMimeData> donnees(Lignes("5 "));
  const QPointF ou(30, 40);
  auto entrer = [&](const QMimeData* m) {
    QDragEnterEvent e(ou.toPoint(), Qt::MoveAction, m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &e);
    return e.isAccepted();
  };
  EXPECT_FALSE(entrer(donnees.get()));

  QPoint vu;
  TQLSkinListe* cible = nullptr;
  liste.OnDragOver = [&](TQLSkinListe* c, TQLSkinListe* source, QPoint p) {
    cible = c;
    vu = p;
    return source == nullptr;  // rows from outside any list, in this test
  };
  EXPECT_TRUE(entrer(donnees.get()));
  EXPECT_EQ(cible, &liste);
  EXPECT_EQ(vu, zone->mapTo(liste.Liste(), ou.toPoint()));
  QMimeData texte;
  texte.setText("5");
  EXPECT_FALSE(entrer(&texte));

  std::vector<uint32_t> deposees;
  liste.OnDragDrop = [&](TQLSkinListe*, TQLSkinListe*, QPoint) {
    deposees = TQLSkinListe::LignesGlissees(donnees.get());
  };
  QDropEvent depot(ou, Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(zone, &depot);
  EXPECT_TRUE(depot.isAccepted());
  EXPECT_EQ(deposees, (std::vector<uint32_t>{5}));
}

// A drag carries every selected row, the first and the last included.
TEST(GlisserListe, LeGlisserPorteChaqueLigneSelectionnee) {
  TQLSkinListe liste(nullptr);
  liste.InitialiserNombreLignes(6, 0, 0);
  for (uint32_t n : {2u, 4u, 6u}) liste.AjouterSelection(n);
  ASSERT_EQ(liste.NombreSelections(), 3);
  std::unique_ptr<QMimeData> donnees(liste.DonneesLignesSelectionnees());
  EXPECT_EQ(TQLSkinListe::LignesGlissees(donnees.get()), (std::vector<uint32_t>{2, 4, 6}));
}

}  // namespace
}  // namespace vt
