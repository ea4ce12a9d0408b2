/*
 * Paints onto small in-memory images with the control-painting helpers, then reads single pixels
 * back to check what was drawn and what was left alone. The region and menu helpers are checked on
 * their results instead: points contained, a widget's mask, actions left. Each painter whose
 * output is read lives in its own block, so that painting has ended before the pixels are
 * examined.
 */
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/PeintureControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {
namespace {

// The match includes alpha: pixels of an RGB32 image read back as opaque, as qRgb builds them.
int Compter(const QImage& image, QRgb couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == couleur;
  return n;
}

TEST(PeintureControles, CadrePointille) {
  QImage image(12, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    DessinerCadrePointille(p, {1, 1, 7, 5}, clNoir, false);
    DessinerCadrePointille(p, {1, 1, 1, 5}, clNoir, true);  // no width: nothing
  }
  // The frame covers columns 1 to 7 and rows 1 to 5, so its border has 2 * (6 + 4) = 20 points;
  // the black ones checked below have an odd x + y.
  EXPECT_EQ(Compter(image, qRgb(0, 0, 0)), 10);  // every other of the 20 border points
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(2, 1), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(7, 4), qRgb(0, 0, 0));  // right column and bottom row included
  EXPECT_EQ(image.pixel(6, 5), qRgb(0, 0, 0));
}

TEST(PeintureControles, RegionsDesControles) {
  const QRegion coupee = CreerRegionControle(20, 10, CoinsCoupes);
  EXPECT_EQ(coupee.boundingRect(), QRect(0, 0, 20, 10));
  int manquants = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) manquants += !coupee.contains(QPoint(x, y));
  // Cut corners are small staircases: 2 + 1 = 3 points or 3 + 2 + 1 = 6, so 18 of the 200 are
  // missing.
  EXPECT_EQ(manquants, 3 + 3 + 6 + 6);
  const QRegion ronde = CreerRegionControle(20, 10, CoinsElliptiques);
  EXPECT_FALSE(ronde.contains(QPoint(0, 0)));
  EXPECT_TRUE(ronde.contains(QPoint(19, 5)));
  EXPECT_TRUE(ronde.contains(QPoint(10, 9)));
  // A shape value with no corner style of its own gives the full rectangle.
  EXPECT_EQ(CreerRegionControle(20, 10, 7), QRegion(0, 0, 20, 10));
  QWidget controle;
  controle.resize(20, 10);
  AppliquerRegionControle(&controle, CoinsCoupes);
  EXPECT_EQ(controle.mask(), coupee);
}

TEST(PeintureControles, LibelleEtGlyphe) {
  // A strip of two 4 x 4 glyphs: the first red, the second blue, each with a
  // white bottom-left pixel that stands for transparency.
  TBitmap bande;
  bande.Dimensionner(8, 4, clRouge);
  {
    QPainter p(&bande.Image());
    p.fillRect(4, 0, 4, 4, Qt::blue);
  }
  bande.Image().setPixel(0, 3, qRgb(255, 255, 255));
  bande.Image().setPixel(4, 3, qRgb(255, 255, 255));
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  {
    QPainter p(&image);
    // Glyph left, margin 2, no caption: the glyph at (2, 10 - 2).
    DessinerLibelleEtGlyphe(p, {0, 0, 40, 20}, 2, 4, blGlyphLeft, "", &bande, 2, 2, false);
    // Glyph numbers start at 1, so this is the red one, drawn over the blue with its origin moved
    // from (2, 8) to (3, 9).
    DessinerLibelleEtGlyphe(p, {0, 0, 40, 20}, 2, 4, blGlyphLeft, "", &bande, 2, 1, true);
  }
  // Row 8 lies above the pressed glyph, so the first drawing still shows.
  EXPECT_EQ(image.pixel(3, 8), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(2, 11), qRgb(0, 255, 0));  // transparent corner
  EXPECT_EQ(image.pixel(6, 12), qRgb(255, 0, 0));  // pressed: one pixel down and right
  EXPECT_EQ(image.pixel(3, 12), qRgb(0, 255, 0));
}

TEST(PeintureControles, ViderMenu) {
  QMenu menu;
  menu.addAction("Un");
  QPointer<QMenu> sous = menu.addMenu("Sous-menu");
  sous->addAction("Deux");
  // This action lives on the stack: the menu must only drop it, since deleting it would be
  // invalid, whereas the submenu must be destroyed.
  QAction etrangere("Etrangère");
  menu.addAction(&etrangere);
  ViderMenu(&menu);
  EXPECT_TRUE(menu.actions().isEmpty());
  EXPECT_TRUE(sous.isNull());
  ViderMenu(nullptr);
}

TEST(PeintureControles, FondDuParent) {
  QWidget parent;
  parent.resize(50, 50);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::red);
  parent.setPalette(palette);
  auto* enfant = new QWidget(&parent);
  enfant->setGeometry(40, 40, 20, 20);  // partly outside its parent
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  {
    QPainter p(&image);
    DessinerFondParent(p, enfant, false);
  }
  // Child point (5, 5) is (45, 45) in the parent, inside its 50 x 50; (15, 15) is (55, 55),
  // outside.
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 255));  // clipped to the parent
  QWidget seul;
  QPainter p(&image);
  DessinerFondParent(p, &seul, true);  // no parent: nothing
}

}  // namespace
}  // namespace vt
