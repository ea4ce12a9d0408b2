#include <gtest/gtest.h>

#include <map>

#include "database/bases/NetBase.h"
#include "domain/parametres/ImageBMP.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/object/Exceptions.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using essai::BaseEssai;

// ---- Teacher statuses ------------------------------------------------------------------

TEST(ParametresStatutProfesseur, FluxEtJournal) {
  BaseEssai b;
  TParametresStatutProfesseur p(b.base);
  EXPECT_TRUE(p.ApportEnAnnuel);
  EXPECT_EQ(p.T3MinParDefaut, 18450);
  EXPECT_EQ(p.SeuilHSA, 143500);
  TNetTransaction* t = b.base->DebuterTransaction();
  p.ModifierApportEnAnnuel(false);
  p.ModifierMaxHSA(-7);
  p.ModifierMaxHSA(-7);
  EXPECT_EQ(t->NombreCommandes(), 2);
  t->Valider();

  TBinaryFormatter f;
  p.EcrireNom(&f);
  // "STPR", the flag on one byte, eight integers.
  EXPECT_EQ(f.Flux()->Size(), 4 + 4 + 1 + 8 * 4);
  f.Flux()->SetPosition(0);
  TParametresStatutProfesseur relu(b.base);
  relu.LireNom(&f);
  EXPECT_FALSE(relu.ApportEnAnnuel);
  EXPECT_EQ(relu.MaxHSA, -7);
  EXPECT_EQ(relu.CycleT1, 3);

  // Replayed, a command sets the value of its kind.
  TDictionnaireParametres valeurs;
  TParametresBase::AjouterParametre(valeurs, TParametresBase::ParametreEntier(24, ""));
  relu.AppliquerModification(4, valeurs);
  EXPECT_EQ(relu.CycleT1, 24);

  // A stream cut short refuses the reading.
  TBinaryFormatter court;
  p.EcrireNom(&court);
  court.Flux()->SetSize(court.Flux()->Size() - 2);
  court.Flux()->SetPosition(0);
  EXPECT_THROW(relu.LireNom(&court), EExceptionLectureFichier);
}

// ---- Header ---------------------------------------------------------------------------

TEST(ImageBMP, EntetesControles) {
  const std::string bmp = CreerBMP(30, 10, 0xFF0000);
  TypeEnteteBMP e;
  ASSERT_TRUE(LireEnteteBMP(bmp, e));
  EXPECT_EQ(e.largeur, 30u);
  EXPECT_EQ(e.hauteur, 10u);
  EXPECT_FALSE(LireEnteteBMP(bmp.substr(0, bmp.size() - 1), e));  // a row short
  EXPECT_FALSE(LireEnteteBMP(bmp.substr(0, 20), e));
  std::string signature = bmp;
  signature[0] = 'P';
  EXPECT_FALSE(LireEnteteBMP(signature, e));
  EXPECT_TRUE(EstBMPVide(CreerBMP(0, 0, 0)));
  EXPECT_TRUE(EstBMPVide(""));
  EXPECT_FALSE(EstBMPVide(bmp));
  ASSERT_TRUE(LireEnteteBMP(LogoParDefautBMP(), e));
  EXPECT_EQ(e.largeur, 2 * e.hauteur);
}

TEST(ParametresEtablissementEntete, DefautsEtLogoParDefaut) {
  BaseEssai b;
  TParametresEtablissementEntete p(b.base);
  EXPECT_EQ(p.TailleVerticale, 84u);
  EXPECT_EQ(p.TailleHorizontale, 168u);  // the default logo is twice as wide as high
  EXPECT_EQ(p.Police(2), "Arial");
  EXPECT_EQ(p.Height(5), 9);
  EXPECT_THROW(p.Texte(6), ERangeError);
  EXPECT_THROW(p.ModifierPolice(3, "Courier"), ERangeError);

  TNetTransaction* t = b.base->DebuterTransaction();
  p.ModifierLogo(CreerBMP(20, 20, 0x00FF00));
  p.ModifierProportions(false);
  p.ModifierTailleVerticale(40);
  p.ModifierTailleHorizontale(10);
  EXPECT_EQ(t->NombreCommandes(), 4);
  // An empty picture: the default logo and its sizes, and one command only.
  p.ModifierLogo("");
  EXPECT_EQ(t->NombreCommandes(), 5);
  EXPECT_EQ(p.Logo, LogoParDefautBMP());
  EXPECT_TRUE(p.Proportions);
  EXPECT_EQ(p.TailleVerticale, 84u);
  EXPECT_EQ(p.TailleHorizontale, 168u);
  EXPECT_THROW(p.ModifierLogo("pas une image"), EConvertError);
  EXPECT_EQ(t->NombreCommandes(), 5);
  t->Annuler();
  EXPECT_EQ(p.TailleVerticale, 84u);
  EXPECT_EQ(p.Logo, LogoParDefautBMP());
}

TEST(ParametresEtablissementEntete, FluxAvecLogo) {
  BaseEssai b;
  TParametresEtablissementEntete p(b.base);
  const std::string logo = CreerBMP(9, 3, 0x123456);
  p.ModifierLogo(logo);
  p.ModifierTexte(1, "Lycée Marie Curie");
  p.ModifierTexte(5, "Fin");
  p.ModifierPolice(2, "Verdana");
  p.ModifierStyle(3, 5);
  p.ModifierCouleur(4, -2);
  p.ModifierAlignementTexte(at_Droit);
  TBinaryFormatter f;
  p.EcrireNom(&f);
  const int64_t taille = f.Flux()->Size();

  f.Flux()->SetPosition(0);
  TParametresEtablissementEntete relu(b.base);
  relu.LireNom(&f);
  EXPECT_EQ(f.Flux()->Position(), taille);
  EXPECT_EQ(relu.Logo, logo);
  EXPECT_EQ(relu.Texte(1), "Lycée Marie Curie");
  EXPECT_EQ(relu.Texte(5), "Fin");
  EXPECT_EQ(relu.Police(2), "Verdana");
  EXPECT_EQ(relu.Style(3), 5);
  EXPECT_EQ(relu.Couleur(4), -2);
  EXPECT_EQ(relu.AlignementTexte, at_Droit);

  // A size past the bytes that remain, or bytes that are not a picture,
  // refuse the reading before anything is kept.
  for (const std::string& octets : {std::string(logo.substr(0, 40)), std::string(40, 'x')}) {
    TBinaryFormatter g;
    g.EcrireString("ETAB");
    g.EcrireCardinal(octets == std::string(40, 'x') ? 40u : uint32_t(logo.size()));
    auto binaire = IPtr<IFormatter>(&g).Query<IFormatterBinaire>();
    binaire->EcrireDonnee(octets.data(), int32_t(octets.size()));
    g.Flux()->SetPosition(0);
    TParametresEtablissementEntete autre(b.base);
    EXPECT_THROW(autre.LireNom(&g), EExceptionLectureFichier);
    EXPECT_EQ(autre.Logo, LogoParDefautBMP());
  }

  // A logo of size 0 keeps the one held.
  TBinaryFormatter h;
  TParametresEtablissementEntete sansLogo(b.base);
  sansLogo.Logo.clear();
  sansLogo.EcrireNom(&h);
  h.Flux()->SetPosition(0);
  relu.LireNom(&h);
  EXPECT_EQ(relu.Logo, logo);
}

TEST(ParametresEtablissementEntete, RejeuParGenre) {
  BaseEssai b;
  TParametresEtablissementEntete p(b.base);
  const auto appliquer = [&](int32_t genre, TCustomParametre* valeur) {
    TDictionnaireParametres valeurs;
    TParametresBase::AjouterParametre(valeurs, valeur);
    p.AppliquerModification(genre, valeurs);
  };
  appliquer(9, TParametresBase::ParametreChaine("un", ""));    // line 1 text
  appliquer(33, TParametresBase::ParametreChaine("cinq", ""));  // line 5 text
  appliquer(17, TParametresBase::ParametreChaine("Times", ""));  // font 2
  appliquer(23, TParametresBase::ParametreChaine("Mono", ""));  // font of line 3: none
  appliquer(38, TParametresBase::ParametreEntier(7, ""));       // line 5 colour
  appliquer(39, TParametresBase::ParametreChaine("six", ""));   // no line 6
  appliquer(8, TParametresBase::ParametreCardinal(1, ""));
  EXPECT_EQ(p.Texte(1), "un");
  EXPECT_EQ(p.Texte(5), "cinq");
  EXPECT_EQ(p.Police(2), "Times");
  EXPECT_EQ(p.Couleur(5), 7);
  EXPECT_EQ(p.AlignementTexte, at_Centre);
}

// A canvas of fixed-width characters: 6 pixels each, 12 high.
struct CanevasEssai : ICanevasEntete {
  void RemplirFond(const TRect& r) override { fond = r; }
  void DessinerImage(const TRect& r, const std::string&, bool) override { image = r; }
  void DessinerCadre(const TRect&) override { cadre = true; }
  int32_t LargeurTexte(const std::string& t, const TypePoliceEntete&) override { return int32_t(t.size()) * 6; }
  int32_t HauteurTexte(const std::string&, const TypePoliceEntete&) override { return 12; }
  int32_t PixelsParPouce() override { return 96; }
  void DessinerTexte(int32_t x, int32_t y, const std::string& t, const TypePoliceEntete& police) override {
    lignes.push_back({x, y, t, police});
  }
  struct Ligne {
    int32_t x, y;
    std::string texte;
    TypePoliceEntete police;
  };
  TRect fond, image;
  bool cadre = false;
  std::vector<Ligne> lignes;
};

TEST(ParametresEtablissementEntete, MiseEnPageDeLEntete) {
  BaseEssai b;
  TParametresEtablissementEntete p(b.base);
  p.TailleVerticale = 84;
  p.TailleHorizontale = 84;
  for (uint32_t k = 1; k <= 5; ++k) p.ModifierTexte(k, "ligne" + std::to_string(k));
  p.ModifierTexte(2, std::string(100, 'w'));
  p.ModifierStyle(1, 1);
  p.ModifierStyle(2, 2);
  p.ModifierStyle(3, 3);

  CanevasEssai c;
  p.DessinerEntete(c, TRect{0, 0, 252, 40}, 0, true);
  // The logo fills the full height and the left third; the text to its right.
  EXPECT_EQ(c.image, (TRect{0, 0, 84, 40}));
  EXPECT_TRUE(c.cadre);
  ASSERT_EQ(c.lignes.size(), 5u);
  EXPECT_EQ(c.lignes[0].x, 84 + 6);  // narrowed by an "i"
  EXPECT_EQ(c.lignes[0].y, 10);      // min(40, 10)
  EXPECT_EQ(c.lignes[1].y, 22);
  EXPECT_EQ(c.lignes[2].y, 34);
  EXPECT_EQ(c.lignes[3].y, 40);  // past the bottom: at the bottom edge
  EXPECT_EQ(c.lignes[4].y, 40);
  // Width 252 - 84 - 12 = 156: the long line keeps 25 characters (150 < 156).
  EXPECT_EQ(c.lignes[1].texte, std::string(25, 'w'));
  // Italic is the canvas's bit 1, bold its bit 0.
  EXPECT_EQ(c.lignes[0].police.style, 2);
  EXPECT_EQ(c.lignes[1].police.style, 1);
  EXPECT_EQ(c.lignes[2].police.style, 3);
  EXPECT_EQ(c.lignes[0].police.nom, "Arial");

  // A text area 8 high starts 8 below its top; centred and right alignment.
  p.ModifierAffichageADroite(false);
  p.ModifierTailleVerticale(0);
  p.ModifierAlignementTexte(at_Centre);
  CanevasEssai d;
  p.DessinerEntete(d, TRect{0, 0, 120, 8}, 192, false);
  ASSERT_EQ(d.lignes.size(), 5u);
  EXPECT_EQ(d.lignes[0].y, 8);
  EXPECT_EQ(d.lignes[0].x, 6 + (108 - 36) / 2);
  EXPECT_EQ(d.lignes[0].police.taille, 18);  // 9 points at 192 for a 96 canvas
  p.ModifierAlignementTexte(at_Droit);
  CanevasEssai e;
  p.DessinerEntete(e, TRect{0, 0, 120, 8}, 0, false);
  EXPECT_EQ(e.lignes[0].x, 114 - 36);
}

}  // namespace
}  // namespace vt
