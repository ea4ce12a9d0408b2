/*
 * Checks how pictures drawn in one colour set are turned into another, from the piecewise line
 * function up to the skin that holds the pictures, then the skin's font list and its file format.
 * The recolouring tests share one sample image whose columns have fixed meanings, so column i
 * below 7 is expected to hold Teinte(i + 1) of the target set. In the skin tests the order of
 * calls matters: the first set given is taken as the one the pictures are drawn in, later sets
 * recolour them, and a return to the first must give the original pixels back.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "ui/toolkit/skin/Recoloration.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {
namespace {

TEST(DroitesParMorceaux, InterpolationEtExtrapolation) {
  TDroitesParMorceaux f;
  double y = 0;
  f.AjouterPoint(10, 20);
  EXPECT_FALSE(f.Valeur(10, y));  // one point: no segment
  f.AjouterPoint(20, 40);
  f.AjouterPoint(0, 0);
  f.AjouterPoint(20, 99);  // x already there: ignored
  EXPECT_EQ(f.NombrePoints(), 3);
  struct Cas {
    double x, y;
  };
  // The points lie on y = 2x. Inside the range the value is interpolated, and outside it the end
  // segments are prolonged: -5 gives -10 and 30 gives 60.
  for (Cas c : {Cas{0, 0}, Cas{5, 10}, Cas{10, 20}, Cas{15, 30}, Cas{20, 40}, Cas{-5, -10}, Cas{30, 60}}) {
    ASSERT_TRUE(f.Valeur(c.x, y)) << c.x;
    EXPECT_DOUBLE_EQ(y, c.y) << c.x;
  }
  double a, b, c;
  // Two equal points define no line, so there are no coefficients to give.
  EXPECT_FALSE(TDroite2D({1, 1}, {1, 1}).Coefficients(a, b, c));
  EXPECT_FALSE(TDroite2D({1, 1}, {1, 5}).Valeur(1, y));  // vertical
}

// A TCouleur keeps red in the low byte while an RGB32 pixel keeps blue there, so the two are
// swapped and the alpha byte is set to FF, as QImage::pixel returns it. For example 0x3050C0
// becomes 0xFFC05030.
uint32_t Pixel(TCouleur c) { return 0xFF000000u | TUtilitairesCouleur::EchangerRougeBleu(c); }

// One picture holding every kind of pixel: the seven shades of the set it is
// drawn in, white, black, magenta, a grey and a colour of no set.
QImage Echantillon(const TJeuxCouleurs& jeu) {
  QImage image(12, 2, QImage::Format_RGB32);
  // Both rows are alike, so a test may read either one.
  for (int y = 0; y < 2; ++y) {
    for (int i = 0; i < 7; ++i) image.setPixel(i, y, Pixel(jeu.teintes[i]));
    image.setPixel(7, y, Pixel(clBlanc));
    image.setPixel(8, y, Pixel(clNoir));
    image.setPixel(9, y, Pixel(clMagenta));
    image.setPixel(10, y, Pixel(0x808080));
    image.setPixel(11, y, Pixel(0x3050C0));
  }
  return image;
}

TEST(Recoloration, LesTeintesDeviennentCellesDuNouveauJeu) {
  const TJeuxCouleurs olive = JeuCouleurs(3), azur = JeuCouleurs(20);
  QImage image = Echantillon(olive);
  // QImage shares its data until one side is written to, so this copy keeps the pixels from before
  // the recolouring.
  const QImage avant = image;
  ASSERT_TRUE(RecolorerImages({&image}, olive, false, azur));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(image.pixel(i, 0), Pixel(azur.teintes[i])) << i;
  for (int x = 7; x <= 10; ++x) EXPECT_EQ(image.pixel(x, 0), avant.pixel(x, 0)) << x;  // white .. grey
  EXPECT_NE(image.pixel(11, 0), avant.pixel(11, 0));
  // A new colour takes the new set's hue.
  double t, s, v, ta, sa, va;
  // The mask drops the alpha byte, which is not part of the colour to convert.
  TUtilitairesCouleur::CouleurVersTSV(TUtilitairesCouleur::CouleurDePixel(image.pixel(11, 0) & 0xFFFFFF), t, s, v);
  TUtilitairesCouleur::CouleurVersTSV(azur.Teinte(1), ta, sa, va);
  EXPECT_NEAR(t, ta, 2);
  // Towards a set whose darkest shade is grey, greys change too.
  QImage gris = Echantillon(olive);
  RecolorerImages({&gris}, olive, false, JeuCouleurs(0));
  EXPECT_NE(gris.pixel(10, 0), avant.pixel(10, 0));
  // Magenta stays as it is even towards a set that changes the greys.
  EXPECT_EQ(gris.pixel(9, 0), avant.pixel(9, 0));
  // Only known colours: the colour of no set stays.
  QImage connues = Echantillon(olive);
  RecolorerImages({&connues}, olive, true, azur);
  EXPECT_EQ(connues.pixel(11, 0), avant.pixel(11, 0));
  EXPECT_EQ(connues.pixel(0, 0), Pixel(azur.teintes[0]));
  QImage vide;
  // A null image gives nothing to recolour, and the call reports it by returning false.
  EXPECT_FALSE(RecolorerImages({&vide}, olive, false, azur));
}

TEST(Recoloration, ChangerUneCouleur) {
  QImage image = Echantillon(JeuCouleurs(3));
  const TCouleur source = JeuCouleurs(3).Teinte(4);
  ASSERT_TRUE(ChangerCouleurImages({&image}, source, true, clRouge));
  // Teinte(4) sits in column 3 and becomes red; its neighbour in column 4, Teinte(5), must not be
  // caught with it.
  EXPECT_EQ(image.pixel(3, 1), Pixel(clRouge));
  EXPECT_EQ(image.pixel(4, 1), Pixel(JeuCouleurs(3).Teinte(5)));
}

// A skin with a skin picture, two pictures that must keep their colours and
// one named picture.
struct SkinEssai : testing::Test {
  TQLbsSkinData skin;
  QImage echantillon = Echantillon(JeuCouleurs(3));
  void SetUp() override {
    // The order gives the indexes used by Skin(): 0 is recoloured, 1 and 2 are kept because of
    // their names.
    for (const char* nom : {"Fond", "bordMaskHaut", "ci_bouton"}) {
      TImageNommee i;
      i.nom = nom;
      i.image.SetImage(echantillon);
      skin.ImagesSkin().push_back(i);
    }
    skin.AjouterImage(echantillon, "Logo", nullptr, false);
  }
  const QImage& Skin(int i) { return skin.ImagesSkin()[static_cast<size_t>(i)].image.Image(); }
  // The lookup ignores case, so "LOGO" finds "Logo". It returns null for an unknown name, so the
  // picture must have been added first.
  const QImage& Logo() { return skin.ImageNommee("LOGO")->Image(); }
};

TEST_F(SkinEssai, LePremierJeuNeChangeRienEtLeRetourRestaureTout) {
  // The first set only records what the pictures are drawn in, here "Olive", and leaves the pixels
  // alone.
  skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
  EXPECT_EQ(Skin(0), echantillon);
  EXPECT_EQ(Logo(), echantillon);
  EXPECT_EQ(skin.JeuInitial().nom, "Olive");

  // The sets follow one another with no return to the initial one between them.
  for (int jeu : {20, 12, 0}) {
    skin.SetSkinJeuxCouleurs(JeuCouleurs(jeu));
    EXPECT_EQ(skin.SkinJeuxCouleurs().nom, JeuCouleurs(jeu).nom);
    EXPECT_NE(Skin(0), echantillon) << jeu;
    EXPECT_NE(Logo(), echantillon) << jeu;
    // Shades land exactly, whichever set came before.
    EXPECT_EQ(Skin(0).pixel(6, 0), Pixel(JeuCouleurs(jeu).Teinte(7))) << jeu;
    EXPECT_EQ(Skin(1), echantillon) << jeu;  // "MASK" in any case
    EXPECT_EQ(Skin(2), echantillon) << jeu;  // "CI_"
  }
  skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
  EXPECT_EQ(Skin(0), echantillon);
  EXPECT_EQ(Logo(), echantillon);
}

TEST_F(SkinEssai, ImagesAjouteesRecoloriees) {
  skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
  skin.SetSkinJeuxCouleurs(JeuCouleurs(5));
  // The picture is given in the initial set's colours while set 5 is current, so it has to be
  // recoloured as it is added.
  skin.AjouterImage(echantillon, "Nouvelle", nullptr, true);
  const QImage& nouvelle = skin.ImageNommee("nouvelle")->Image();
  EXPECT_EQ(nouvelle.pixel(2, 0), Pixel(JeuCouleurs(5).Teinte(3)));
  EXPECT_TRUE(skin.ImageNommee("nouvelle")->transparent);
  // Back to the initial set, it is restored from its copy.
  skin.SetSkinJeuxCouleurs(JeuCouleurs(3));
  EXPECT_EQ(skin.ImageNommee("Nouvelle")->Image(), echantillon);
  EXPECT_EQ(skin.ImageNommee("Absente"), nullptr);
}

TEST(SkinData, Polices) {
  TQLbsSkinData skin;
  ASSERT_EQ(skin.NombrePolices(), 7);
  const TPolice& titre = skin.Police(3);
  EXPECT_EQ(titre.police.family(), "Arial");
  EXPECT_TRUE(titre.police.bold());
  EXPECT_EQ(titre.couleur, clBlanc);
  EXPECT_FALSE(skin.Police(4).police.bold());
  EXPECT_EQ(skin.Police(6).couleur, clWindowText);
  // An index equal to the count appends a font, taking the list from 7 to 8; 9 is then past the
  // end and throws.
  skin.Police(7);  // the end of the list: a new font
  EXPECT_EQ(skin.NombrePolices(), 8);
  EXPECT_THROW(skin.Police(9), EListError);
  TPolice rouge;
  rouge.couleur = clRouge;
  // 129 modulo 128 is 1, so the black font that was at 1 moves to 2.
  skin.AjouterPolice(&rouge, 128 + 1);  // modulo 128: inserted at 1
  EXPECT_EQ(skin.Police(1).couleur, clRouge);
  EXPECT_EQ(skin.Police(2).couleur, clNoir);
  EXPECT_THROW(skin.AjouterPolice(&rouge, 50), EListError);
  // A null font is ignored, even with the index that threw just above.
  skin.AjouterPolice(nullptr, 50);
}

TEST(SkinData, FichierDeSkin) {
  std::vector<TImageNommee> images(2);
  images[0].nom = "Fond";
  images[0].image.SetImage(Echantillon(JeuCouleurs(3)));
  images[1].nom = "Bouton";
  images[1].image.Dimensionner(3, 4, clMagenta);
  const std::string contenu = TbsSkinData::EcrireContenu(images);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath("essai.skn");
  {
    // The block closes the file, and so flushes it, before the skin reads it.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu.data(), static_cast<qint64>(contenu.size()));
  }
  TQLbsSkinData skin;
  ASSERT_TRUE(skin.ChargerFichier(chemin.toStdString()));
  ASSERT_EQ(skin.ImagesSkin().size(), 2u);
  EXPECT_EQ(skin.ImageSkin("bouton")->image.Image().size(), QSize(3, 4));
  EXPECT_EQ(skin.ImageSkin("Fond")->image.Image().pixel(4, 1), images[0].image.Image().pixel(4, 1));
  QFile::remove(chemin);
  // A failed load also drops the pictures loaded before it.
  EXPECT_FALSE(skin.ChargerFichier(chemin.toStdString()));
  EXPECT_TRUE(skin.ImagesSkin().empty());

  // Damaged contents are refused whole: cut anywhere, a count beyond the
  // bytes, another signature.
  std::vector<TImageNommee> lues;
  for (size_t n : {size_t(0), size_t(5), size_t(11), contenu.size() / 2, contenu.size() - 1})
    EXPECT_FALSE(TbsSkinData::LireContenu(std::string_view(contenu).substr(0, n), lues)) << n;
  std::string gonfle = contenu;
  // Bytes 7 to 10 hold the count, and filling them with FF asks for far more than the contents can
  // supply.
  gonfle[7] = gonfle[8] = gonfle[9] = gonfle[10] = '\xFF';
  EXPECT_FALSE(TbsSkinData::LireContenu(gonfle, lues));
  std::string autre = contenu;
  autre[0] = 'X';
  EXPECT_FALSE(TbsSkinData::LireContenu(autre, lues));
  EXPECT_TRUE(lues.empty());
  EXPECT_TRUE(TbsSkinData::LireContenu(contenu, lues));
}

}  // namespace
}  // namespace vt
