#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {
namespace {

bool Contient(const std::vector<TRect>& rectangles, int x, int y) {
  for (const TRect& r : rectangles)
    if (r.Contient({x, y})) return true;
  return false;
}

constexpr TCoinsArrondis Tous = akHautGauche | akBasGauche | akHautDroit | akBasDroit;

TEST(Arrondi, RectanglesDePetitesRegions) {
  struct Cas {
    int largeur, hauteur, rayon;
    TCoinsArrondis coins;
    std::vector<TRect> attendu;
  };
  const Cas cas[] = {
      {4, 4, 2, Tous, {{1, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 3, 4}}},
      // The default corners: top-left squared again.
      {4, 4, 2, CoinsArrondisDefaut, {{0, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 3, 4}}},
      {4, 4, 2, 0, {{0, 0, 4, 4}}},
      {4, 4, 0, Tous, {{0, 0, 4, 4}}},
      {6, 3, 1, akHautDroit | akBasGauche, {{0, 0, 6, 3}}},  // radius 1 rounds nothing away
      {0, 4, 2, Tous, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur << " r" << c.rayon << " c" << int(c.coins));
    EXPECT_EQ(RectanglesRegionArrondie({0, 0, c.largeur, c.hauteur}, c.rayon, c.coins), c.attendu);
  }
}

TEST(Arrondi, CoinsParTaille) {
  struct Cas {
    int largeur, hauteur, rayon;
    TCoinsArrondis coins;
    bool hautGauche, hautDroit, basGauche, basDroit;  // corner pixel inside
  };
  const Cas cas[] = {
      {100, 40, 8, CoinsArrondisDefaut, true, false, false, false},
      {100, 40, 8, Tous, false, false, false, false},
      {100, 40, 8, 0, true, true, true, true},
      {100, 40, 8, akBasDroit, true, true, true, false},
      {30, 60, 4, akHautGauche, false, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur << " c" << int(c.coins));
    const auto r = RectanglesRegionArrondie({0, 0, c.largeur, c.hauteur}, c.rayon, c.coins);
    const int d = c.largeur - 1, b = c.hauteur - 1;
    EXPECT_EQ(Contient(r, 0, 0), c.hautGauche);
    EXPECT_EQ(Contient(r, d, 0), c.hautDroit);
    EXPECT_EQ(Contient(r, 0, b), c.basGauche);
    EXPECT_EQ(Contient(r, d, b), c.basDroit);
    // Every row is one span and the middle is whole.
    EXPECT_TRUE(Contient(r, c.largeur / 2, c.hauteur / 2));
    EXPECT_TRUE(Contient(r, 0, c.hauteur / 2));
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].top, r[i - 1].bottom);
  }
}

TEST(Arrondi, RayonPlusGrandQueLeControle) {
  // 10 wide with radius 8: the radius becomes 10, the ends are elliptic.
  const auto r = RectanglesRegionArrondie({0, 0, 10, 40}, 8, Tous);
  const auto attendu = RectanglesRegionArrondie({0, 0, 10, 40}, 10, Tous);
  EXPECT_EQ(r, attendu);
  EXPECT_NE(r, RectanglesRegionArrondie({0, 0, 10, 40}, 5, Tous));
  // The ellipse spans the whole width: the top row is narrow, the middle row whole.
  EXPECT_GT(r.front().left, 2);
  EXPECT_TRUE(Contient(r, 0, 10));
  EXPECT_FALSE(Contient(r, 0, 5));
}

TEST(Arrondi, CadreDUneRegion) {
  const QRegion region(0, 0, 10, 6);
  const QRegion cadre = CadreRegion(region, 2, 2);
  EXPECT_TRUE(cadre.contains(QPoint(0, 0)));
  EXPECT_TRUE(cadre.contains(QPoint(9, 5)));
  EXPECT_TRUE(cadre.contains(QPoint(1, 3)));
  EXPECT_FALSE(cadre.contains(QPoint(2, 2)));
  EXPECT_FALSE(cadre.contains(QPoint(7, 3)));
}

TEST(Arrondi, LesEnfantsSuiventLeurParent) {
  TQLPanelArrondi parent;
  auto* intermediaire = new QWidget(&parent);  // not rounded: searched through
  auto* enfant = new TQLPanelArrondi(intermediaire);
  TQLCustomArrondi& p = parent.Arrondi();
  TQLCustomArrondi& e = enfant->Arrondi();

  // Corners keep following through repeated changes.
  for (TCoinsArrondis coins : {Tous, TCoinsArrondis(akHautGauche), TCoinsArrondis(0)}) {
    p.SetCoinsArrondis(coins);
    EXPECT_EQ(e.CoinsArrondis(), coins);
    EXPECT_TRUE(e.ParentCoinsArrondis());
  }
  // Set by hand, the child's corners leave the parent's.
  e.SetCoinsArrondis(akBasDroit);
  EXPECT_FALSE(e.ParentCoinsArrondis());
  p.SetCoinsArrondis(Tous);
  EXPECT_EQ(e.CoinsArrondis(), akBasDroit);

  // The radius comes down once, then the child stops following.
  p.SetRayonCourbure(8);  // unchanged: nothing happens
  EXPECT_TRUE(p.ParentRayonCourbure());
  p.SetRayonCourbure(12);
  EXPECT_FALSE(p.ParentRayonCourbure());
  EXPECT_EQ(e.RayonCourbure(), 12);
  EXPECT_FALSE(e.ParentRayonCourbure());
  p.SetRayonCourbure(4);
  EXPECT_EQ(e.RayonCourbure(), 12);
  // Following again takes the parent's radius at once.
  e.SetParentRayonCourbure(true);
  EXPECT_EQ(e.RayonCourbure(), 4);
  // While read from saved settings the link stays.
  e.SetEnLecture(true);
  e.SetRayonCourbure(6);
  EXPECT_TRUE(e.ParentRayonCourbure());
}

TEST(Arrondi, LePanelPrendSonContourEtSaBordure) {
  TQLPanelArrondi panel;
  panel.resize(60, 30);
  panel.Arrondi().SetCoinsArrondis(Tous);
  panel.Arrondi().SetBordure(true);
  panel.Arrondi().CouleurBordure().SetCouleurActive(clRouge);
  const QImage image = panel.grab().toImage();
  EXPECT_FALSE(panel.mask().isEmpty());
  EXPECT_FALSE(panel.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(panel.mask().contains(QPoint(30, 15)));
  EXPECT_FALSE(panel.Arrondi().RegionARecalculer());
  EXPECT_EQ(image.pixel(30, 0) & 0xFFFFFF, 0xFF0000u);  // the border along the top
  EXPECT_EQ(image.pixel(30, 29) & 0xFFFFFF, 0xFF0000u);  // and the bottom
  EXPECT_EQ(image.pixel(30, 15) & 0xFFFFFF, 0xF0F0F0u);
  // A new size gives a new outline at the next paint.
  panel.resize(80, 30);
  panel.grab();
  EXPECT_TRUE(panel.mask().contains(QPoint(70, 15)));
  EXPECT_FALSE(panel.mask().contains(QPoint(80, 0)));
}

TEST(UtilitairesAffichage, Degrade) {
  const auto s = TQLDessinerObjet::SommetsDegrade({10, 10, 110, 30}, 2, true);
  EXPECT_EQ(s, (std::vector<TPoint>{{0, 0}, {50, 20}, {100, 0}}));
  const auto v = TQLDessinerObjet::SommetsDegrade({0, 0, 30, 9}, 2, false);
  EXPECT_EQ(v, (std::vector<TPoint>{{0, 0}, {30, 5}, {0, 9}}));
  QImage image(100, 10, QImage::Format_RGB32);
  QPainter p(&image);
  const TCouleur couleurs[] = {clRouge, clVert};
  TQLDessinerObjet::DessinerDegrade(p, {0, 0, 100, 10}, 1, couleurs, true);
  p.end();
  EXPECT_GT(qRed(image.pixel(0, 5)), 240);
  EXPECT_GT(qGreen(image.pixel(99, 5)), 120);
  QPainter q(&image);
  const TCouleur systeme[] = {clRouge, clBtnFace};
  EXPECT_THROW(TQLDessinerObjet::DessinerDegrade(q, {0, 0, 100, 10}, 1, systeme, true), ERangeError);
}

TEST(UtilitairesAffichage, Hachures) {
  // Gap 2, line 1: row 0 starts with one inked pixel ((0 + 1) mod 2), then
  // gaps of two and lines of one.
  const char* attendu[] = {"X..X..X..X", "..X..X..X.", "X..X..X..X"};
  for (int r = 0; r < 3; ++r) {
    std::string ligne;
    for (int x = 0; x < 10; ++x) ligne += TQLDessinerObjet::PixelHachure(r, x, 2, 1) ? 'X' : '.';
    EXPECT_EQ(ligne, attendu[r]) << r;
  }
}

TEST(UtilitairesAffichage, Textes) {
  EXPECT_EQ(TQLEcrireTexte::DoublerEtCommerciaux("A & B && C"), "A && B &&&& C");
  const QFontMetrics fm(PoliceQt("Arial", 8));
  QString texte = "Un texte assez long";
  TQLEcrireTexte::TronquerTexte(texte, &fm, "...", 50);
  EXPECT_TRUE(texte.endsWith("..."));
  EXPECT_LT(fm.horizontalAdvance(texte), 50);
  // A suffix wider than the room leaves the text as it was.
  texte = "Court";
  TQLEcrireTexte::TronquerTexte(texte, &fm, "..........", 20);
  EXPECT_EQ(texte, "Court");
  TQLEcrireTexte::TronquerTexte(texte, &fm, "...", 0);
  EXPECT_TRUE(texte.isEmpty());
  // A centred text too wide for its rectangle goes left, 3 pixels in.
  TRect r{0, 0, 20, 10};
  int format = Qt::AlignHCenter | Qt::AlignVCenter;
  TQLEcrireTexte::Preparer(fm, r, format, "Beaucoup trop large");
  EXPECT_EQ(r, (TRect{3, 0, 17, 10}));
  EXPECT_TRUE(format & Qt::AlignLeft);
  EXPECT_TRUE(format & Qt::TextSingleLine);
  r = {0, 0, 200, 10};
  format = Qt::AlignHCenter;
  TQLEcrireTexte::Preparer(fm, r, format, "Court");
  EXPECT_EQ(r, (TRect{0, 0, 200, 10}));
  EXPECT_TRUE(format & Qt::AlignHCenter);
}

}  // namespace
}  // namespace vt
