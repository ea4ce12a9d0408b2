#include <gtest/gtest.h>

#include <QImage>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesModules.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {
namespace {

// A cursus list of two rows: the first cursus has nothing in it.
struct EcranCursus : TEcranListeElements {
  struct Cursus {
    std::string nom;
    bool vide;
  };
  std::vector<Cursus> cursus{{"Cursus vide", true}, {"Cursus garni", false}};
  size_t courant = 0;
  std::string Code() override { return "C" + std::to_string(courant); }
  std::string Nom() override { return cursus[courant].nom; }
  bool ElementVide() override { return cursus[courant].vide; }
  std::string LibelleSousFamilles() override { return "Tertiaire, Industrie"; }
  uint32_t DureeCentiemes() override { return 150; }
  void AllerALaLigne(int32_t ligne) override { courant = size_t(ligne - 1); }
  bool ModifierCode(const std::string&) override { return true; }
  bool ModifierNom(const std::string&) override { return true; }
  bool Creer(const std::string&) override { return true; }
  std::string NomEnCreation() override { return {}; }
  bool EstColonneDeTri(int32_t) override { return false; }
  void Actualiser() override {}
  QWidget* LibelleFamille() override { return nullptr; }
  QWidget* ChoixFamille() override { return nullptr; }
  std::string NomFamilleChoisie() override { return "Filières"; }
  bool ChoisirFamille(int32_t, int32_t, bool&) override { return false; }
};

bool ARouge(const QImage& image, const QRect& zone) {
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 80 && c.blue() < 80) return true;
    }
  return false;
}

TEST(ColonnesModules, UnCursusSansRienEstEnRougeSaufSelectionne) {
  ConstruireTableColonnes(false);
  EcranCursus ecran;
  TQLSkinListe l;
  l.resize(420, 120);
  for (uint8_t n : {CM_Code, CM_Libelle, CM_Famille, CM_Duree})
    l.AjouterInfoColonne(new TInfoColonneVTListeCursus(&ecran, true, "", n == CM_Libelle ? 150 : 80, n));
  l.SurAccederAuPremier = [&](TQLSkinListe* liste, TListCoord c) {
    const int32_t ligne = c.Y - liste->Liste()->FixedRows() + 1;
    if (ligne < 1 || ligne > 2) return false;
    ecran.AllerALaLigne(ligne);
    return true;
  };
  l.SurAvancer = l.SurAccederAuPremier;
  l.InitialiserNombreLignes(2, 0, 0);
  l.show();
  const int32_t nom = l.IndiceColonne("ColModuleLibelle");
  ASSERT_GE(nom, 0);
  const auto zone = [&](int32_t ligne) {
    const int32_t col = l.Liste()->PositionAffichage(nom) - 1;
    return l.Liste()->RectangleCellule(col, l.Liste()->FixedRows() + ligne - 1).translated(l.Liste()->pos() + l.Liste()->viewport()->pos());
  };
  QImage image = l.grab().toImage();
  EXPECT_TRUE(ARouge(image, zone(1)));
  EXPECT_FALSE(ARouge(image, zone(2)));
  l.Liste()->AjouterSelection(1);
  l.Liste()->NotifierSelection();
  image = l.grab().toImage();
  EXPECT_FALSE(ARouge(image, zone(1)));
  image.save("/work/briefs/png/w62_liste_cursus.png");
  EXPECT_EQ(MinutesVersTexte(CentiemesVersMinutes(150)), "1h30");
  DetruireTableColonnes();
}

}  // namespace
}  // namespace vt
