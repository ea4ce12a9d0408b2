#include "ui/toolkit/legacy/BoutonRapide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "ui/toolkit/legacy/Panneau.h"

namespace vt {
namespace {

void Cliquer(TKvdSpeedButton& b) {
  QPointF p(b.width() / 2.0, b.height() / 2.0);
  QMouseEvent appui(QEvent::MouseButtonPress, p, b.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&b, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, b.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&b, &relache);
}

QImage Bande(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(QColor(0x80, 0x80, 0x00));  // the transparent olive
  QPainter p(&image);
  for (int x = 0; x + hauteur <= largeur; x += hauteur) p.fillRect(x + 3, 3, hauteur - 6, hauteur - 6, Qt::black);
  return image;
}

TEST(BoutonRapide, NombreDeGlyphesDeLaBande) {
  TKvdSpeedButton b;
  b.SetGlyph(Bande(64, 16));
  EXPECT_EQ(b.NumGlyphs(), 4);
  EXPECT_EQ(b.Glyphe().Taille(), QSize(16, 16));
  b.SetGlyph(Bande(80, 16));  // five squares: read as one wide glyph
  EXPECT_EQ(b.NumGlyphs(), 1);
  EXPECT_EQ(b.Glyphe().Taille(), QSize(80, 16));
  b.SetNumGlyphs(9);
  EXPECT_EQ(b.NumGlyphs(), 4);
}

TEST(BoutonRapide, GroupesEtBoutonsQuiRestentEnfonces) {
  QWidget parent;
  TKvdSpeedButton seul(&parent);
  seul.SetDown(true);
  EXPECT_FALSE(seul.Down());  // without a group a button never stays down
  Cliquer(seul);
  EXPECT_FALSE(seul.Down());
  EXPECT_EQ(seul.Etat(), ebHaut);

  TKvdSpeedButton a(&parent), b(&parent);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  int clics = 0;
  b.OnClick = [&] { ++clics; };
  Cliquer(a);
  EXPECT_TRUE(a.Down());
  Cliquer(b);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  Cliquer(b);  // the down button of a group without all-up stays down
  EXPECT_TRUE(b.Down());
  EXPECT_EQ(clics, 2);
  b.SetAllowAllUp(true);  // handed to the whole group
  EXPECT_TRUE(a.AllowAllUp());
  Cliquer(b);
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(a.Down());
}

TEST(BoutonRapide, DispositionGlypheADroiteEtLegendeCentree) {
  TParametresDisposition p;
  p.largeur = 100;
  p.hauteur = 22;
  p.glyphe = QSize(16, 16);
  p.avecLegende = true;
  p.mesurer = [](int) { return QSize(30, 14); };
  p.margeHGlyphe = 4;
  p.alignGlyphe = TKvdButtonAlign::baRight;
  p.alignLegende = TKvdButtonAlign::baCenter;
  TDispositionBouton d = DisposerGlypheEtLegende(p);
  EXPECT_EQ(d.glyphe, QPoint(100 - 4 - 16, 3));
  // The caption's box spans what the glyph leaves, left of it.
  EXPECT_EQ(d.legende.left(), -1);
  EXPECT_EQ(d.legende.right() + 1, 100 - 4 - 4 - 16);
  EXPECT_EQ(d.legende.top(), 4);

  // Both centred, glyph left of the caption: the group is centred.
  TParametresDisposition q = p;
  q.alignGlyphe = TKvdButtonAlign::baCenter;
  d = DisposerGlypheEtLegende(q);
  int M = (100 - (16 + 4 + 30) + 1) / 2;
  EXPECT_EQ(d.glyphe.x(), M);
  EXPECT_EQ(d.legende, QRect(M + 20, 4, 30, 14));
  // Both aligned left: the group starts at the glyph's margin.
  q.alignGlyphe = q.alignLegende = TKvdButtonAlign::baLeft;
  q.margeHGlyphe = 6;
  d = DisposerGlypheEtLegende(q);
  EXPECT_EQ(d.glyphe.x(), 6);
  EXPECT_EQ(d.legende.left(), 6 + 16 + 4);
  // Right to left reading exchanges the sides; a press moves both.
  TParametresDisposition r = p;
  r.alignGlyphe = TKvdButtonAlign::baCenter;
  r.droiteAGauche = true;
  r.origine = QPoint(1, 1);
  d = DisposerGlypheEtLegende(r);
  EXPECT_GT(d.glyphe.x(), d.legende.left());
  EXPECT_EQ(d.glyphe.y(), 4);
}

TEST(BoutonRapide, LeCacheEstPartageEtLibere) {
  ASSERT_TRUE(TGlyphCache::Cache().EstVide());
  QPalette palette = QApplication::palette();
  {
    TButtonGlyph a, b;
    a.SetGlyph(Bande(32, 16));
    b.SetGlyph(Bande(16, 16));
    EXPECT_EQ(a.NumGlyphs(), 2);
    int ia = a.CreerImage(ebHaut, palette);
    int ib = b.CreerImage(ebHaut, palette);
    EXPECT_EQ(a.Liste(), b.Liste());
    EXPECT_NE(ia, ib);
    // Pressed with fewer than three glyphs shows the up image.
    EXPECT_EQ(a.CreerImage(ebEnfonce, palette), ia);
    // The olive background is transparent in the made image.
    EXPECT_EQ(a.Liste()->Image(ia).toImage().pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(a.Liste()->Image(ia).toImage().pixelColor(8, 8), QColor(Qt::black));
  }
  EXPECT_TRUE(TGlyphCache::Cache().EstVide());
}

TEST(BoutonRapide, InactifEnRelief) {
  QWidget fond;
  fond.resize(200, 40);
  TKvdSpeedButton actif(&fond), inactif(&fond);
  for (TKvdSpeedButton* b : {&actif, &inactif}) {
    b->SetGlyph(Bande(16, 16));
    b->SetCaption("&Imprimer");
    b->resize(90, 26);
  }
  inactif.move(100, 0);
  inactif.setEnabled(false);
  fond.show();
  QImage image = fond.grab().toImage();
  // The disabled glyph is drawn in the shadow and highlight colours, not black.
  bool noir = false;
  for (int y = 0; y < 26; ++y)
    for (int x = 100; x < 190; ++x) noir |= image.pixelColor(x, y) == QColor(Qt::black) && x > 102 && x < 187 && y > 2 && y < 23;
  EXPECT_FALSE(noir);
}

TEST(PanneauKvd, BordsEnfantsEtCouleurInactive) {
  QWidget fenetre;
  auto* p = new TKvdPanel(&fenetre);
  p->SetBevelInner(TBiseau::Abaisse);
  p->SetBevelWidth(2);
  p->SetBorderWidth(3);
  EXPECT_EQ(p->contentsMargins(), QMargins(7, 7, 7, 7));
  // The base that other panels derive from leaves its children where they are put.
  TKvdCustomPanel base(&fenetre);
  base.SetBorderWidth(3);
  EXPECT_EQ(base.TailleBordure(), 4);
  EXPECT_EQ(base.contentsMargins(), QMargins());

  auto* a = new QWidget(p);
  auto* b = new QWidget(p);
  b->setEnabled(false);
  p->setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  p->setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());  // disabled on its own before, enabled with the panel

  p->SetColor(QColor(10, 120, 200));
  p->SetDisabledColor(QColor());  // none: a disabled panel keeps its colour
  p->setEnabled(false);
  EXPECT_EQ(p->grab().toImage().pixelColor(p->width() / 2, p->height() / 2), QColor(10, 120, 200));
  p->SetDisabledColor(QColor(200, 200, 200));
  EXPECT_EQ(p->grab().toImage().pixelColor(p->width() / 2, p->height() / 2), QColor(200, 200, 200));

  std::vector<std::string> appels;
  p->OnPreResize = [&](TKvdCustomPanel*) { appels.push_back("avant"); };
  p->OnPostResize = [&](TKvdCustomPanel*) { appels.push_back("apres"); };
  p->resize(300, 60);
  QResizeEvent e(QSize(300, 60), QSize(185, 41));
  QApplication::sendEvent(p, &e);
  EXPECT_EQ(appels, (std::vector<std::string>{"avant", "apres"}));
}

}  // namespace
}  // namespace vt
