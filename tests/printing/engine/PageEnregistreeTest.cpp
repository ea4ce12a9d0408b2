// A recorded page replayed on an image must look exactly like the same
// drawing made straight on that image: every kind of operation a printable
// uses, the painter's state between them, and fonts given in points.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include "printing/DessinImp.h"
#include "printing/Rapport.h"
#include "tests/Captures.h"

namespace vt {
namespace {

constexpr int kLargeur = 420, kHauteur = 300;

void Scene(QPainter& p) {
  QFont f("DejaVu Sans");
  f.setPixelSize(18);
  p.setFont(f);
  p.setPen(QPen(Qt::blue, 3));
  p.drawRect(10, 10, 120, 60);
  p.fillRect(QRect(140, 10, 60, 60), QColor(255, 224, 192));
  p.setBrush(QBrush(Qt::darkGreen, Qt::BDiagPattern));
  p.drawRect(210, 10, 60, 60);
  p.setBrush(Qt::NoBrush);
  p.drawLine(280, 10, 400, 70);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawEllipse(QRect(10, 80, 80, 40));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawPolygon(QPolygon({QPoint(100, 120), QPoint(140, 80), QPoint(180, 120)}));
  p.drawPolyline(QPolygon({QPoint(190, 120), QPoint(220, 80), QPoint(250, 120)}));
  QPainterPath chemin(QPointF(260, 120));
  chemin.cubicTo(280, 60, 320, 160, 400, 90);
  p.drawPath(chemin);
  p.setPen(Qt::black);
  p.drawText(QRect(10, 130, 180, 30), Qt::AlignCenter, QStringLiteral("Cours é B12"));
  QFont souligne = f;
  souligne.setUnderline(true);
  souligne.setBold(true);
  p.setFont(souligne);
  p.drawText(200, 150, QStringLiteral("Salle 4"));
  // Texts a recorded page keeps without laying them out: after a change of
  // pen, under a turn, and an underlined one the painter lays out itself.
  p.setFont(f);
  p.setPen(Qt::darkRed);
  TDessinImp::EcrireA(p, QPointF(300, 150), QStringLiteral("Noël"));
  TDessinImp::EcrireA(p, QPointF(360, 150), QString());
  p.save();
  p.translate(400, 290);
  p.rotate(-90);
  TDessinImp::EcrireA(p, QPointF(0, 0), QStringLiteral("Tourné"));
  p.restore();
  p.setFont(souligne);
  TDessinImp::EcrireA(p, QPointF(300, 125), QStringLiteral("Soulig"));
  p.setPen(Qt::black);
  // Clipped, turned and half-transparent drawing, then back to plain.
  p.setFont(f);
  p.setClipRect(QRect(10, 170, 90, 30));
  p.drawText(12, 190, QStringLiteral("Un texte trop long pour sa case"));
  p.setClipping(false);
  p.save();
  p.translate(140, 290);
  p.rotate(-90);
  p.drawText(0, 0, QStringLiteral("Vertical"));
  p.restore();
  p.setOpacity(0.5);
  p.fillRect(QRect(160, 170, 60, 60), Qt::red);
  p.setOpacity(1);
  QImage vignette(8, 8, QImage::Format_RGB32);
  vignette.fill(Qt::magenta);
  vignette.setPixel(0, 0, qRgb(0, 0, 0));
  p.drawImage(QRect(230, 170, 40, 40), vignette);
  QFont points("DejaVu Sans", 11);
  p.setFont(points);
  p.drawText(280, 200, QStringLiteral("En points"));
}

QImage Blanche(int dpi = 96) {
  QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  return image;
}

int PixelsDifferents(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(PageEnregistree, RejoueeCommeDessineeDirectement) {
  QImage direct = Blanche();
  {
    QPainter p(&direct);
    Scene(p);
  }
  auto page = PageVierge(kLargeur, kHauteur);
  {
    QPainter p(page.get());
    Scene(p);
  }
  EXPECT_EQ(page->boundingRect(), QRect(0, 0, kLargeur, kHauteur));
  EXPECT_GT(page->NombreOperations(), 20u);

  struct Cas {
    const char* nom;
    int dpi;
    QPoint decalage;
  };
  // The same resolution; a device of another resolution (fonts in points keep
  // the page's pixel size); a page replayed into a cell of a sheet.
  for (const Cas& c : {Cas{"meme", 96, {}}, Cas{"300 dpi", 300, {}}, Cas{"decalee", 96, {30, 20}}}) {
    SCOPED_TRACE(c.nom);
    QImage attendu = Blanche();
    {
      QPainter p(&attendu);
      p.translate(c.decalage);
      Scene(p);
    }
    QImage rejouee = Blanche(c.dpi);
    {
      QPainter p(&rejouee);
      p.translate(c.decalage);
      p.setPen(Qt::red);  // the page does not depend on the painter's state...
      RejouerPage(p, *page);
      EXPECT_EQ(p.pen().color(), QColor(Qt::red));  // ...and leaves it as it was
    }
    EXPECT_EQ(PixelsDifferents(attendu, rejouee), 0);
    if (c.dpi == 96 && c.decalage.isNull()) vt::essai::GarderCapture(rejouee, "veltaro-page-enregistree.png");
  }
}

// A page replayed into another page (copies per sheet) replays the same.
TEST(PageEnregistree, PageDansUnePage) {
  auto page = PageVierge(kLargeur, kHauteur), feuille = PageVierge(kLargeur, kHauteur);
  {
    QPainter p(page.get());
    Scene(p);
  }
  {
    QPainter p(feuille.get());
    RejouerPage(p, *page);
  }
  QImage a = Blanche(), b = Blanche();
  {
    QPainter p(&a);
    RejouerPage(p, *page);
  }
  {
    QPainter p(&b);
    RejouerPage(p, *feuille);
  }
  EXPECT_EQ(PixelsDifferents(a, b), 0);
}

}  // namespace
}  // namespace vt
