#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {
namespace {

using U = TUtilitairesCouleur;

// Stored colours are written here as 0xRRGGBB and turned around once.
TCouleur RGB(uint32_t rrggbb) { return U::EchangerRougeBleu(rrggbb); }

TEST(Couleurs, ConversionsTSLEtTSV) {
  struct Cas {
    uint32_t rgb;
    double t, s, l;   // HSL
    double ht, hs, v; // HSV
  };
  const Cas cas[] = {
      {0x808080, 0, 0, 50, 0, 0, 50},
      {0xFF0000, 0, 100, 50, 0, 100, 100},
      {0x00FF00, 120, 100, 50, 120, 100, 100},
      {0x0000FF, 240, 100, 50, 240, 100, 100},
      {0xFFFFFF, 0, 0, 100, 0, 0, 100},
      {0x000000, 0, 0, 0, 0, 0, 0},
      {0xC9CC66, 62, 50, 60, 62, 50, 80},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rgb);
    double t, s, l;
    U::CouleurVersTSL(RGB(c.rgb), t, s, l);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(l, c.l);
    U::CouleurVersTSV(RGB(c.rgb), t, s, l);
    EXPECT_EQ(t, c.ht);
    EXPECT_EQ(s, c.hs);
    EXPECT_EQ(l, c.v);
  }
  EXPECT_EQ(U::TSLVersCouleur(0, 0, 50), RGB(0x808080));
  EXPECT_EQ(U::TSLVersCouleur(0, 100, 50), RGB(0xFF0000));
  EXPECT_EQ(U::TSVVersCouleur(240, 100, 100), RGB(0x0000FF));
  for (double t : {0.0, 77.0, 300.0})
    for (double s : {0.0, 40.0, 100.0}) EXPECT_EQ(U::TSLVersCouleur(t, s, 100), clBlanc) << t << " " << s;
}

// Whole-number hue and percentages lose a little: a colour comes back within
// a few units of each component, and exactly for the primaries and greys.
TEST(Couleurs, AllerRetourDesJeuxNommes) {
  auto proche = [](TCouleur a, TCouleur b) {
    for (int d = 0; d < 24; d += 8)
      if (std::abs(static_cast<int>((a >> d) & 0xFF) - static_cast<int>((b >> d) & 0xFF)) > 4) return false;
    return true;
  };
  for (int j = 0; j < NombreJeuxCouleurs; ++j)
    for (TCouleur c : JeuCouleurs(j).teintes) {
      double t, s, l;
      U::CouleurVersTSL(c, t, s, l);
      EXPECT_TRUE(proche(U::TSLVersCouleur(t, s, l), c)) << std::hex << c;
      U::CouleurVersTSV(c, t, s, l);
      EXPECT_TRUE(proche(U::TSVVersCouleur(t, s, l), c)) << std::hex << c;
    }
}

TEST(Couleurs, JeuxNommes) {
  struct Cas {
    int index;
    const char* nom;
    uint32_t clair, fonce;  // shades 1 and 7, as RGB
  };
  const Cas cas[] = {{0, "Souris", 0xF2F2F2, 0x4D4D4D},   {3, "Olive", 0xFEFFE5, 0x63660A},
                     {7, "Givré", 0xF2FCFF, 0x176073},    {12, "Bonbon", 0xFFF2F9, 0xCC0066},
                     {20, "Azur", 0xE6F2FF, 0x0063D4}};
  for (const Cas& c : cas) {
    const TJeuxCouleurs jeu = JeuCouleurs(c.index);
    EXPECT_EQ(jeu.nom, c.nom);
    EXPECT_EQ(jeu.Teinte(1), RGB(c.clair)) << c.nom;
    EXPECT_EQ(jeu.Teinte(7), RGB(c.fonce)) << c.nom;
    EXPECT_EQ(VersQColor(jeu.Teinte(1)).rgb() & 0xFFFFFF, c.clair) << c.nom;
  }
  // Each set runs from its lightest shade to its darkest.
  for (int j = 0; j < NombreJeuxCouleurs; ++j) {
    const TJeuxCouleurs jeu = JeuCouleurs(j);
    EXPECT_FALSE(jeu.nom.empty());
    double t, s, v1, v7;
    U::CouleurVersTSV(jeu.Teinte(1), t, s, v1);
    U::CouleurVersTSV(jeu.Teinte(7), t, s, v7);
    EXPECT_GT(v1, v7) << j;
  }
  EXPECT_THROW(JeuCouleurs(21), EListError);
  EXPECT_THROW(JeuCouleurs(-1), EListError);
}

TEST(Couleurs, EgalitesEtGris) {
  EXPECT_TRUE(U::CouleursEgales(0xFF00000F, 0x0000000F));
  EXPECT_FALSE(U::CouleursEgales(0x0F, 0x0E));
  EXPECT_TRUE(U::CouleurEstGrise(0x7F7F7F));
  EXPECT_FALSE(U::CouleurEstGrise(0x7F7F7E));
  EXPECT_EQ(U::CouleurRVB(0x1FF, 2, 3), 0x0302FFu);
  EXPECT_EQ(U::EchangerRougeBleu(0xAA112233), 0x00332211u);
  EXPECT_EQ(CouleurRGB(clBtnFace), 0xF0F0F0u);
  EXPECT_EQ(CouleurRGB(0xFF0000FF), clNoir);  // no such system colour
}

TEST(Couleurs, CouleurDominante) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(255, 0, 0));
  image.setPixel(2, 0, qRgb(255, 0, 0));
  // Three of each: the colour met first wins.
  EXPECT_EQ(U::CouleurDominante(image), clRouge);
  image.setPixel(0, 0, qRgb(0, 0, 255));
  EXPECT_EQ(U::CouleurDominante(image), RGB(0x0000FF));
  EXPECT_EQ(U::CouleurDominante(QImage()), clNoir);
}

TEST(Couleurs, CouleurActive) {
  TQLCouleurActive c;
  EXPECT_EQ(c.CouleurActive(), clNoir);
  EXPECT_EQ(c.CouleurInactive(), 0xB3B3B3u);
  c.SetCouleur(false, clRouge);
  EXPECT_EQ(c.Couleur(false), clRouge);
  EXPECT_EQ(c.Couleur(true), clNoir);
}

TEST(Images, ChargementParNom) {
  bool charge = false;
  auto croix = ChargerImageRessource(TClasseImage::Png, "CroixPourFermetureFenetre", &charge);
  EXPECT_TRUE(charge);
  EXPECT_EQ(croix->Classe(), TClasseImage::Png);
  EXPECT_EQ(croix->Largeur(), 90);
  EXPECT_EQ(croix->Hauteur(), 18);
  // A missing picture never raises: a 2 x 2 picture of the class asked for.
  auto absente = ChargerImageRessource(TClasseImage::Bitmap, "PasDeTelleImage", &charge);
  EXPECT_FALSE(charge);
  EXPECT_EQ(absente->Classe(), TClasseImage::Bitmap);
  EXPECT_EQ(absente->Largeur(), 2);
  EXPECT_EQ(absente->Hauteur(), 2);
  EXPECT_TRUE(ChargerImageRessource(TClasseImage::Autre, "CroixPourFermetureFenetre")->Vide());
}

TEST(Images, VariantesDaltonien) {
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Png, "MonsieurFiche"));
  DeclarerVarianteDaltonien(TClasseImage::Png, "MonsieurFiche");
  EXPECT_TRUE(AVarianteDaltonien(TClasseImage::Png, "MonsieurFiche"));
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Bitmap, "MonsieurFiche"));
  // With the mode on, the variant is loaded instead; there is none here.
  SetModeDaltonien(true);
  bool charge = true;
  ChargerImageRessource(TClasseImage::Png, "MonsieurFiche", &charge);
  SetModeDaltonien(false);
  EXPECT_FALSE(charge);
  ChargerImageRessource(TClasseImage::Png, "MonsieurFiche", &charge);
  EXPECT_TRUE(charge);
}

TEST(Images, VariantesDaltonienDeclareesDepuisLesImagesPresentes) {
  // Only a picture whose variant lies beside it is declared; a variant is
  // not itself a picture with a variant.
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  for (const char* nom : {"FeuVert", "DaltonienFeuVert", "FeuRouge", "DaltonienSeule"}) {
    QFile f(dossier.filePath(QString::fromLatin1(nom)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(DeclarerVariantesDaltonienPresentes(dossier.path()), 1);
  EXPECT_TRUE(AVarianteDaltonien(TClasseImage::Png, "FeuVert"));
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Png, "FeuRouge"));
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Png, "DaltonienFeuVert"));
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Png, "Seule"));
  EXPECT_FALSE(AVarianteDaltonien(TClasseImage::Bitmap, "FeuVert"));
}

TEST(Images, PositionCentree) {
  struct Cas {
    TPoint taille;
    TRect rect;
    TPoint attendu;
  };
  const Cas cas[] = {
      {{10, 10}, {0, 0, 30, 20}, {10, 5}},
      {{11, 11}, {5, 5, 30, 20}, {12, 7}},
      {{40, 10}, {3, 4, 30, 20}, {3, 7}},   // wider: from the left edge
      {{10, 40}, {3, 4, 30, 20}, {11, 4}},  // higher: from the top edge
      {{40, 40}, {3, 4, 30, 20}, {3, 4}},
  };
  for (const Cas& c : cas) EXPECT_EQ(PositionImageCentree(c.taille, c.rect), c.attendu);
}

TEST(Images, TexteSurImage) {
  // A PNG is written over magenta, which becomes its transparent colour.
  TQLPngObject png;
  QImage fond(20, 10, QImage::Format_ARGB32);
  fond.fill(Qt::transparent);
  png.SetImage(fond);
  EcrireTexteSurImage(png, "Un texte bien plus large que l'image", "Arial", 8, clNoir, fsGras);
  EXPECT_TRUE(png.avecCouleurTransparente);
  EXPECT_EQ(png.Image().size(), QSize(20, 10));
  // The text starts left of the picture and runs across it.
  int encre = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 10; ++y) encre += (png.Image().pixel(x, y) & 0xFFFFFF) == 0;
  EXPECT_GT(encre, 0);
  EXPECT_EQ(qAlpha(png.ImageVisible().pixel(0, 0)), 0);
  // A bitmap is written in place and keeps its colours elsewhere.
  TBitmap bitmap;
  bitmap.Dimensionner(40, 20, clBlanc);
  EcrireTexteSurImage(bitmap, "A", "Arial", 8, clRouge, 0);
  EXPECT_FALSE(bitmap.transparent);
  EXPECT_EQ(bitmap.Image().pixel(0, 0), qRgb(255, 255, 255));
  bool rouge = false;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 20; ++y) rouge |= bitmap.Image().pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_TRUE(rouge);
}

TEST(Images, ConvertirEnBitmap) {
  auto croix = ChargerImageRessource(TClasseImage::Png, "CroixPourFermetureFenetre");
  TBitmap bitmap;
  ConvertirEnBitmap(*croix, bitmap, clMagenta);
  EXPECT_TRUE(bitmap.transparent);
  EXPECT_EQ(bitmap.Image().size(), QSize(90, 18));
  // A corner of the normal state is empty: magenta, shown as transparent.
  EXPECT_EQ(bitmap.Image().pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(qAlpha(bitmap.ImageVisible().pixel(0, 0)), 0);
  auto traitement = TTraitementImageEcriture(TClasseImage::Png, "MonsieurFiche", "1", "Arial", 7, clNoir, 0);
  auto image = traitement.Executer();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Largeur(), 90);
}

}  // namespace
}  // namespace vt
