// The day grid of the dialogs that paint places: each hour's title starts at
// the line where the hour's first place starts, not at the foot of the place.

#include <gtest/gtest.h>

#include <QTest>

#include "ui/grid/control/GrilleJours.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/grid/control/Libelles.h"

namespace vt {
namespace {

TEST(GrilleJours, ChaqueHeureALaLigneDeSaPremierePlace) {
  for (int32_t placesParHeure : {1, 2}) {
    QStringList heures;
    for (int32_t h = 8; h < 11; ++h) {
      heures << QString("%1h00").arg(h, 2, 10, QChar('0'));
      for (int32_t p = 1; p < placesParHeure; ++p) heures << QString();
    }
    TQLCustomGrille g;
    // Only a frame whose titles answer a double click keeps where it drew them.
    g.SurTitreLigneDblClickOnLibelle = [](QObject*, const QRect&, int32_t, bool&) {};
    TypeMesuresGrilleJours mesures;
    mesures.placesParHeure = placesParHeure;
    InitialiserGrilleJours(g, {"Lundi", "Mardi"}, heures, mesures);
    g.resize(LargeurGrilleJours(g, mesures), 20 + 4 + 30 * int32_t(heures.size()));
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.CadreLignes()->grab();
    const int32_t haut = g.DepuisCellules({0, 0}).y();
    for (int32_t h = 0; h < 3; ++h) {
      const int32_t ligne = h * placesParHeure;
      const auto r = g.CadreLignes()->RectangleLibelle(ligne);
      ASSERT_TRUE(r.has_value()) << placesParHeure << " " << ligne;
      const int32_t dessus = g.CadreLignes()->y() + r->top;
      EXPECT_NEAR(dessus, haut + ligne * g.RowHeight(), 2)
          << heures.value(ligne).toStdString() << " with " << placesParHeure << " places an hour";
    }
  }
}

}  // namespace
}  // namespace vt
