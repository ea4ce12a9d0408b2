// The room lists' occupation settings: the default capacity typed with
// spaces, refused when not a number or past 9999, and changes that compute
// the rates again only when they change something.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/occupation/ParametresListeSalles.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TEST(ParametresListeSalles, CapaciteEtRecalculs) {
  ReinitialiserParametresUtilisateur();
  TFicheParametresListeSalles page(false);
  int recalculs = 0;
  page.Recalculer = [&] { ++recalculs; };
  page.show();
  struct Cas {
    const char* saisie;
    uint32_t capacite;
  };
  for (const Cas& c : {Cas{"12 0", 120}, Cas{"abc", 120}, Cas{"10000", 120}, Cas{" 9 999", 9999}, Cas{"0", 0}}) {
    page.SaisieCapacite()->setText(c.saisie);
    page.ValiderCapacite();
    EXPECT_EQ(ParametresUtilisateur().EffectifSalleParDefaut(), c.capacite) << c.saisie;
    EXPECT_EQ(page.SaisieCapacite()->text(), QString::number(c.capacite));
  }
  // On the buttons' circles: a radio button answers a click on its circle and text only.
  QTest::mouseClick(page.BoutonTotale(), Qt::LeftButton, {}, QPoint(8, page.BoutonTotale()->height() / 2));
  EXPECT_EQ(recalculs, 0);  // already total
  QTest::mouseClick(page.BoutonPartielle(), Qt::LeftButton, {}, QPoint(8, page.BoutonPartielle()->height() / 2));
  EXPECT_FALSE(ParametresUtilisateur().ModeOccupation());
  page.CaseJoursFeries()->click();
  EXPECT_TRUE(ParametresUtilisateur().OccupationJoursFeries());
  EXPECT_EQ(recalculs, 2);

  TFicheParametresListeSalles consultation(true);
  EXPECT_FALSE(consultation.SaisieCapacite()->isEnabled());
  ReinitialiserParametresUtilisateur();
}

// The page names the occupation's help topic on its title and lets the user
// choose a room's fields in each of the three places, each written under
// its own place.
TEST(ParametresListeSalles, AideEtChampsDesSalles) {
  std::map<std::pair<int, int>, uint32_t> mots;
  TPortsChampsAffichage& ports = PortsChampsAffichage();
  const TPortsChampsAffichage avant = ports;
  ports.Lire = [&](TypeCategorieRessource c, TypeGenreAffichage g) { return mots[{int(c), int(g)}]; };
  ports.Ecrire = [&](TypeCategorieRessource c, TypeGenreAffichage g, uint32_t mot) {
    mots[{int(c), int(g)}] = mot;
    return true;
  };
  TFicheParametresListeSalles page(false);
  page.resize(620, 520);
  page.show();
  EXPECT_EQ(page.TitreOccupation()->IdentifiantAide(), AideOccupationRessources);
  EXPECT_TRUE(page.TitreOccupation()->BoutonAide());
  ASSERT_NE(page.Champs(2), nullptr);
  QCheckBox* code = page.Champs(2)->Case("cbChampsAffichageCode");
  ASSERT_NE(code, nullptr);
  code->click();
  EXPECT_NE((mots[{int(CR_Salles), int(GA_Grille)}]), 0u);
  EXPECT_EQ((mots[{int(CR_Salles), int(GA_Liste)}]), 0u) << "the lists keep their own fields";
  QApplication::processEvents();
  vt::essai::GarderCapture(page.grab(), "w73_parametres_salles.png");
  ports = avant;
}

}  // namespace
}  // namespace vt::essai
