// The column formatter's measures and sizing, and the ruler of the school
// year: week boxes of a domain, month bands.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "printing/Cibles.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/ImprimableListe.h"

namespace vt {
namespace {

TEST(FormateurColonne, MesuresEtAjustement) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi
  image.setDotsPerMeterY(3780);
  QPainter p(&image);
  TFormateurColonne f(p);
  f.Initialiser(2, TPoliceImpression{10, 5, "Arial"}, 100);
  EXPECT_EQ(f.NombreColonnes(), 2);
  EXPECT_EQ(f.Largeur(1), 0);
  EXPECT_GT(f.LargeurI(), 0);
  EXPECT_NEAR(double(f.LargeurIMm()), f.LargeurI() * 25.4 / 96, 1e-6);
  EXPECT_GT(f.LargeurTexteMm("Mathématiques", 1), f.LargeurTexteMm("Maths", 0));
  EXPECT_FALSE(p.font().bold());  // the style is the measure's only

  f.FixerLargeur(0, 60);
  f.FixerLargeur(1, 90);
  EXPECT_TRUE(f.Ajuster());
  EXPECT_NEAR(double(f.Largeur(0)), 40, 1e-9);
  EXPECT_NEAR(double(f.Largeur(1)), 60, 1e-9);
  f.Initialiser(2, TPoliceImpression{10, 5, "Arial"}, 150);
  f.FixerLargeur(0, 60);
  f.FixerLargeur(1, 90);
  EXPECT_FALSE(f.Ajuster());
  EXPECT_EQ(f.Largeur(1), 90);

  // A long text is cut into lines within the width.
  f.Initialiser(1, TPoliceImpression{10, 5, "Arial"}, 20);
  QStringList lignes;
  EXPECT_TRUE(f.Decouper("un deux trois quatre cinq six", " ", lignes, 0));
  EXPECT_GT(lignes.size(), 1);
}

// A printable to write with, on a run converter of 96 dpi.
struct Dessin {
  TRapport rapport;
  TCibleRapportPDF cible{rapport, 96, 96};
  TImprimableListe imprimable{rapport};
  QImage image{520, 40, QImage::Format_RGB32};
  Dessin() { FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96)); }
  ~Dessin() { FixerConvertisseurUnitesCourant(nullptr); }
  QColor Pixel(int x, int y) const { return image.pixelColor(x, y); }
};

TEST(ImpressionReglette, SemainesDuDomaineRemplies) {
  Dessin d;
  d.image.fill(Qt::white);
  TImpressionReglette reglette;
  TypeDomaineHebdomadaire domaine;
  domaine.Inclure(1).Inclure(2).Inclure(3);
  {
    QPainter p(&d.image);
    reglette.DessinerSemaines(d.imprimable, p, domaine, TRectImp{0, 0, 520, 40});
  }
  // Boxes of 10 pixels across the middle half of the height.
  EXPECT_EQ(d.Pixel(5, 20), QColor(128, 128, 128));
  EXPECT_EQ(d.Pixel(25, 20), QColor(128, 128, 128));
  EXPECT_EQ(d.Pixel(35, 20), QColor(255, 255, 255));
  EXPECT_EQ(d.Pixel(5, 5), QColor(255, 255, 255));  // above the boxes
  EXPECT_EQ(d.Pixel(30, 20), QColor(0, 0, 0));      // the frame of week 4
}

TEST(ImpressionReglette, MoisEnBandesAlterneesEtAnneeVide) {
  Dessin d;
  d.image.fill(Qt::red);
  TImpressionReglette reglette;
  reglette.DateDebut = EncoderDate(2025, 9, 1);
  reglette.DateFin = EncoderDate(2026, 6, 30);
  reglette.AvecNomsMois = true;
  {
    QPainter p(&d.image);
    reglette.DessinerMois(d.imprimable, p, TRectImp{0, 0, 520, 40});
  }
  // Ten bands: September white, October silver, ..., June silver.
  const int32_t jours = int32_t(reglette.DateFin - reglette.DateDebut);
  auto milieu = [&](int y, int m) {
    const int32_t debut = int32_t(EncoderDate(y, m, 1) - reglette.DateDebut);
    return (debut + 14) * 520 / jours;
  };
  EXPECT_EQ(d.Pixel(milieu(2025, 9), 3), QColor(255, 255, 255));
  EXPECT_EQ(d.Pixel(milieu(2025, 10), 3), QColor(192, 192, 192));
  EXPECT_EQ(d.Pixel(milieu(2026, 6), 3), QColor(192, 192, 192));
  EXPECT_EQ(d.Pixel(519, 3), QColor(0, 0, 0));  // the frame of June at the right edge

  // A year of no day draws nothing (no division by zero).
  d.image.fill(Qt::red);
  reglette.DateFin = reglette.DateDebut;
  {
    QPainter p(&d.image);
    reglette.DessinerMois(d.imprimable, p, TRectImp{0, 0, 520, 40});
  }
  EXPECT_EQ(d.Pixel(100, 20), QColor(255, 0, 0));
}

}  // namespace
}  // namespace vt
