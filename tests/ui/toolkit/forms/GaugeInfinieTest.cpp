#include "ui/toolkit/forms/GaugeInfinie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(GaugeInfinie, HauteurDeLImage) {
  TQLGaugeInfinie gauge;
  ASSERT_FALSE(gauge.Image().Vide());
  EXPECT_EQ(gauge.height(), gauge.Image().Hauteur() + 4);
  EXPECT_EQ(gauge.width(), 100);
  QImage haute(10, 20, QImage::Format_RGB32);
  haute.fill(Qt::green);
  gauge.SetImage(haute);
  EXPECT_EQ(gauge.height(), 24);
  EXPECT_TRUE(gauge.ABande());
}

// The blocks move on the gauge's timer, from hidden on the left, one pixel a
// step, and start over once they reach the right end.
TEST(GaugeInfinie, LesPasAvancentSurLeMinuteur) {
  TQLGaugeInfinie gauge;
  gauge.SetStartAuto(false);
  gauge.show();
  EXPECT_FALSE(gauge.Anime());
  gauge.Demarrer();
  ASSERT_TRUE(gauge.Anime());
  const int depart = gauge.PositionDepart();
  EXPECT_EQ(depart, 2 - 3 * (gauge.LargeurBloc() + 2));
  EXPECT_EQ(gauge.LargeurBloc(), gauge.height() - 4);
  EXPECT_EQ(gauge.Position(), depart);
  QElapsedTimer chrono;
  chrono.start();
  while (gauge.Position() < depart + 3 && chrono.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_GE(gauge.Position(), depart + 3);
  // Starting again does not move the blocks back.
  const int avant = gauge.Position();
  gauge.Demarrer();
  EXPECT_GE(gauge.Position(), avant);
  // The wrap, step by step.
  while (gauge.Position() < gauge.width() - 3) gauge.Pas();
  gauge.Pas();
  EXPECT_EQ(gauge.Position(), depart);
}

TEST(GaugeInfinie, DemarreSeuleQuandElleSAffiche) {
  TQLGaugeInfinie gauge;
  EXPECT_FALSE(gauge.Anime());
  gauge.show();
  EXPECT_TRUE(gauge.Anime());
}

TEST(GaugeInfinie, CouleurEtBlocsVides) {
  TQLGaugeInfinie gauge;
  gauge.SetChangeCouleurPicture(true);
  const QImage avant = gauge.Image().Image();
  // The block's own dominant colour: nothing changes.
  gauge.SetCouleur(TUtilitairesCouleur::CouleurDominante(avant));
  EXPECT_EQ(gauge.Image().Image(), avant);
  gauge.SetCouleur(0xFF0000);
  EXPECT_NE(gauge.Image().Image(), avant);

  // An empty block: rounded rectangles of the gauge's colour.
  TQLGaugeInfinie vide;
  vide.SetStartAuto(false);
  vide.SetImage(QImage());
  EXPECT_FALSE(vide.ABande());
  vide.SetCouleur(0x0000FF);
  vide.Demarrer();
  while (vide.Position() < 10) vide.Pas();
  const QImage image = vide.grab().toImage();
  EXPECT_EQ(image.pixelColor(2 + vide.Position() + 3, vide.height() / 2).name(), QColor(Qt::red).name());
  EXPECT_EQ(image.pixelColor(vide.width() - 8, vide.height() / 2).name(), QColor(Qt::white).name());
}

}  // namespace
}  // namespace vt
