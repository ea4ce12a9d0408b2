// Drawing primitives of the print pages, on an image standing for a page.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "printing/DessinImp.h"
#include "printing/rules/ExceptionsImpression.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Draws with the print primitives on a white image of 400 by 300 and reads the pixels back. Page
// opens the painter with a font sized in pixels, so that sizes do not depend on a screen's
// resolution. Noir tests one pixel, and Encre gives the box around all the ink. Encre ends the
// painter, so it comes after the last drawing; tests that read pixels themselves end it first. The
// measuring tests use only the painter and its current font.
struct Page {
  QImage image{400, 300, QImage::Format_RGB32};
  QPainter p;
  explicit Page(int32_t pixels = 20) {
    image.fill(Qt::white);
    p.begin(&image);
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setPen(Qt::black);
  }
  bool Noir(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
  // The smallest rectangle holding every dark pixel.
  QRect Encre() {
    p.end();
    // A null rectangle united with a pixel gives that pixel, so the box grows from the first dark
    // one. A blank page returns an empty rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (Noir(x, y)) r |= QRect(x, y, 1, 1);
    return r;
  }
};

TEST(DessinImp, BorduresEtHachures) {
  Page page;
  // Right and bottom are exclusive: the frame {10, 10, 50, 40} has its last column at 49 and its
  // last row at 39.
  TDessinImp::DessinerBordures(page.p, {10, 10, 50, 40}, kBordCadre | kBordHaut);
  TDessinImp::DessinerBordures(page.p, {100, 10, 140, 40}, kBordBas | kBordDroit);
  TDessinImp::Hachurer(page.p, {200, 100, 240, 140}, 0, 1, 0x000000, 4);
  page.p.end();
  // The closed frame whatever the other bits; then only the sides asked.
  EXPECT_TRUE(page.Noir(10, 25) && page.Noir(49, 25) && page.Noir(30, 10) && page.Noir(30, 39));
  EXPECT_FALSE(page.Noir(100, 25) || page.Noir(120, 10));
  EXPECT_TRUE(page.Noir(139, 25) && page.Noir(120, 39));
  // The hatching starts from the rectangle's corner, 200 + 100 = 300, not from the page's. With a
  // spacing of 4, (200, 100) and (203, 101) are dark and (201, 100) is not.
  for (int y = 100; y < 140; ++y)
    for (int x = 200; x < 240; ++x) EXPECT_EQ(page.Noir(x, y), (x + y - 300) % 4 == 0) << x << "," << y;
  EXPECT_FALSE(page.Noir(199, 101));  // nothing outside the rectangle
  // The last argument is the spacing; zero is refused with an exception.
  EXPECT_THROW(TDessinImp::Hachurer(page.p, {0, 0, 5, 5}, 0, 1, 0, 0), EExceptionImpression);
}

TEST(DessinImp, CouleursEtCarres) {
  EXPECT_EQ(TDessinImp::CouleurTexteContrastee(0xFFFFFF), 0x000000u);
  EXPECT_EQ(TDessinImp::CouleurTexteContrastee(0x800000), 0xFFFFFFu);  // navy, $BBGGRR
  EXPECT_EQ(TDessinImp::CouleurTexteContrastee(0x00FFFF), 0x000000u);  // yellow
  TRectImp carre;
  // The side is the factor times the shorter side: 40 * 0.5 = 20, placed at (100 - 20) / 2 = 40
  // and (40 - 20) / 2 = 10. In the tall rectangle below, the side is 10 and the top (40 - 10) / 2
  // = 15.
  TDessinImp::CarreCentre({0, 0, 100, 40}, carre, 0.5);
  EXPECT_EQ(carre, (TRectImp{40, 10, 60, 30}));
  TDessinImp::CarreCentre({0, 0, 10, 40}, carre, 1.0);
  EXPECT_EQ(carre, (TRectImp{0, 15, 10, 25}));
}

TEST(DessinImp, TexteTronqueEtAjuste) {
  Page page;
  QString mot = "Mathematiques";
  int32_t l = TDessinImp::LargeurTexte(page.p, mot);
  // One pixel less than the word needs forces a cut, and the final mark has to fit in that width
  // too. At exactly the word's width, further down, nothing is cut.
  int32_t largeur = l - 1;
  QString t = TDessinImp::TronquerTexte(page.p, largeur, ".", mot);
  EXPECT_TRUE(t.endsWith('.'));
  EXPECT_TRUE(mot.startsWith(t.chopped(1)));
  EXPECT_LE(TDessinImp::LargeurTexte(page.p, t), largeur);
  EXPECT_EQ(TDessinImp::TronquerTexte(page.p, l, ".", mot), mot);

  // A 30-pixel font in a rectangle 20 pixels high is first limited to 20.
  QFont f = page.p.font();
  f.setPixelSize(30);
  page.p.setFont(f);
  EXPECT_EQ(TDessinImp::HauteurPoliceAjustee(page.p, {0, 0, 390, 20}, "ab"), 20);
  EXPECT_EQ(page.p.font().pixelSize(), 30);  // the font is given back
  // Here the width decides: the word has to fit in 60 pixels, which is then checked by measuring
  // it at the size returned.
  int32_t h = TDessinImp::HauteurPoliceAjustee(page.p, {0, 0, 60, 40}, mot);
  EXPECT_GT(h, 0);
  EXPECT_LT(h, 30);
  f.setPixelSize(h);
  page.p.setFont(f);
  EXPECT_LE(TDessinImp::LargeurTexte(page.p, mot), 60);
  // A rectangle without width gives 0, which is not a usable pixel size, so a caller has to test
  // for it before setting the font.
  EXPECT_EQ(TDessinImp::HauteurPoliceAjustee(page.p, {5, 5, 5, 30}, mot), 0);
}

TEST(DessinImp, TexteEcritDansSonRectangle) {
  struct Cas {
    int32_t vertical, horizontal;
    bool versical;
  };
  for (const Cas& k : std::vector<Cas>{{kAlignHaut, kAlignGauche, false},
                                       {kAlignBas, kAlignDroite, false},
                                       {kAlignCentre, kAlignCentre, false},
                                       {kAlignHaut, kAlignGauche, true},
                                       {kAlignCentre, kAlignCentre, true}}) {
    // Each case needs its own page: Encre ends the painter, and ink left by an earlier case would
    // widen the box.
    Page page;
    TRectImp r{50, 40, 250, 120};
    if (k.versical) {
      r = {50, 40, 80, 140};
      TDessinImp::EcrireTexteVertical(page.p, r, ".", true, k.vertical, k.horizontal,
                                      "Un texte trop long pour la hauteur");
    } else {
      TDessinImp::EcrireTexte(page.p, r, ".", true, k.vertical, k.horizontal, "Un texte trop long pour la largeur");
    }
    QRect encre = page.Encre();
    // A blank page counts as a failure here, so that writing nothing is not taken for text that
    // fits.
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_TRUE(VersQRect(r).contains(encre)) << k.vertical << k.horizontal << k.versical;
  }
}

TEST(DessinImp, DecoupageEnLignes) {
  Page page;
  QStringList lignes;
  // An empty text gives one empty line, not an empty list.
  EXPECT_TRUE(TDessinImp::DecouperTexte(page.p, "", lignes, " ", 100));
  EXPECT_EQ(lignes, QStringList{QString()});

  lignes.clear();
  int32_t largeur = TDessinImp::LargeurTexte(page.p, "deux trois");
  // The line break in the text counts once: "cinq" gets its own line, with no empty line before it
  // and no stray character. True means that no word had to be cut.
  EXPECT_TRUE(TDessinImp::DecouperTexte(page.p, "un deux trois quatre\r\ncinq", lignes, " ", largeur));
  for (const QString& l : lignes) EXPECT_LE(TDessinImp::LargeurTexte(page.p, l), largeur) << l.toStdString();
  EXPECT_EQ(lignes.join(' '), "un deux trois quatre cinq");
  EXPECT_EQ(lignes.last(), "cinq");

  // A word wider than the line is cut, and no character is lost.
  lignes.clear();
  largeur = TDessinImp::LargeurTexte(page.p, "abcd");
  // The long word cannot fit in the width of "abcd", and false reports the cut. Joining the lines
  // with nothing between them shows that only the separating space was dropped.
  EXPECT_FALSE(TDessinImp::DecouperTexte(page.p, "xy abcdefghijkl", lignes, " ", largeur));
  EXPECT_EQ(lignes.join(""), "xyabcdefghijkl");
  for (const QString& l : lignes) EXPECT_LE(TDessinImp::LargeurTexte(page.p, l), largeur) << l.toStdString();
}

TEST(DessinImp, TexteSurPlusieursLignesEtDeuxTextes) {
  Page page(16);
  TRectImp r{20, 20, 220, 80};
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(page.p, r, ".", " ", 2, kAlignHaut, kAlignGauche, "   "));
  // A rectangle 10 pixels high has no room for a line in a 16-pixel font. It lies above the area
  // checked at the end, so ink from this refused call would be noticed.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(page.p, {0, 0, 100, 10}, ".", " ", 2, 0, 0, "texte"));
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(
      page.p, r, ".", " ", 2, kAlignCentre, kAlignGauche,
      "Un cours de mathematiques en salle douze avec le groupe entier et ses options"));
  TDessinImp::EcrireDeuxTextes(page.p, {20, 200, 380, 220}, kAlignHaut, 6, "Lycee Jean Moulin",
                               "12/12/2026 10:00 - Page 3 - base");
  vt::essai::GarderCapture(page.image, "veltaro-dessin-impression.png");
  QRect encre = page.Encre();
  // QRect takes a width and a height, so {20, 20, 220, 80} becomes 200 by 60. The union is the box
  // around both areas, including the gap between them.
  EXPECT_TRUE(QRect(20, 20, 200, 60).united(QRect(20, 200, 360, 20)).contains(encre));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(DessinImp, ImagesBandesEtTextesIncline) {
  Page page;
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(Qt::transparent);
  // Scaled from 4 to 40 pixels, each source pixel covers a 10 by 10 square: (12, 12) falls in the
  // red one and (40, 40) in a transparent one, where the background shows.
  source.setPixel(0, 0, qRgb(255, 0, 0));
  TDessinImp::DessinerImage(page.p, {10, 10, 50, 50}, QColor(0, 0, 255), false, QImage());  // nothing
  TDessinImp::DessinerImage(page.p, {10, 10, 50, 50}, QColor(0, 0, 255), true, source);
  TDessinImp::DessinerBande(page.p, {100, 100, 140, 200}, 0x000000, 1.0, 0);
  page.p.end();
  // Grey of red (77) in the corner, grey of blue (28) as background.
  EXPECT_EQ(qRed(page.image.pixel(12, 12)), 77);
  EXPECT_EQ(qRed(page.image.pixel(40, 40)), 28);
  EXPECT_EQ(qRed(page.image.pixel(60, 60)), 255);  // outside: untouched
  EXPECT_TRUE(page.Noir(120, 150));                 // level 1 fills the rectangle's height

  Page incline;
  int32_t h = TDessinImp::HauteurPoliceInclinee(incline.p, {0, 0, 300, 40}, 30, "Mathématiques");
  // The height comes back negative, so its sign is changed before it is used as a pixel size. It
  // was worked out for 300 by 40, the same dimensions as the rectangle written in below.
  EXPECT_LT(h, 0);
  EXPECT_LE(-h, 20);
  QFont f = incline.p.font();
  f.setPixelSize(-h);
  incline.p.setFont(f);
  TDessinImp::EcrireTexteIncline(incline.p, {50, 50, 350, 90}, 30, "Mathématiques");
  QRect encre = incline.Encre();
  EXPECT_TRUE(QRect(50, 50, 300, 40).contains(encre));

  QFont police;
  police.setPixelSize(10);
  int32_t dpi = 96;
  EXPECT_TRUE(TDessinImp::AdapterResolutionPolice(600, police, dpi));
  // 10 * 600 / 96 = 62.5, rounded up to 63. The same call made again returns false, so a font
  // already adapted is not reported as needing it twice.
  EXPECT_EQ(police.pixelSize(), 63);
  EXPECT_FALSE(TDessinImp::AdapterResolutionPolice(600, police, dpi));
}

}  // namespace
}  // namespace vt
