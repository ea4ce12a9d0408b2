#include "solver/screens/EcranPreferencePlacement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "solver/placement/ProprietesPlacement.h"

namespace vt {
namespace {

TEST(FichePreferencePlacement, CriteresSaisisEtParDefaut) {
  TParametresUtilisateur p;
  TFichePreferencePlacement f(p, {});
  QTableWidget* g = f.GrilleCriteres();
  EXPECT_EQ(g->item(1, 1)->text(), "10");  // row 2 shown negated
  EXPECT_EQ(g->item(7, 1)->text(), "-10");
  g->item(1, 1)->setText("20");
  EXPECT_EQ(p.PoidsPlacement()[2], -20);
  // Not an integer: the old value stays, and the planner is told why and
  // what the entry takes.
  std::vector<std::string> textes;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        textes.push_back(texte);
        return int32_t(BD_ReponseOK);
      });
  g->item(0, 1)->setText("abc");
  EXPECT_EQ(p.PoidsPlacement()[1], 30);
  EXPECT_EQ(g->item(0, 1)->text(), "30");
  QApplication::processEvents();
  EXPECT_EQ(textes, std::vector<std::string>{
                        "« abc » n'est pas un nombre entier : « Favoriser les demi-heures libres » garde sa valeur, "
                        "30.\r\nSaisissez un nombre entier de 0 à 1000."});
  // Past the bounds shown beside the row: kept, and told with the bounds.
  g->item(0, 1)->setText("5000");
  QApplication::processEvents();
  EXPECT_EQ(p.PoidsPlacement()[1], 30);
  EXPECT_EQ(g->item(0, 1)->text(), "30");
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[1], "« 5000 » est hors des valeurs permises : « Favoriser les demi-heures libres » garde sa "
                       "valeur, 30.\r\nSaisissez un nombre entier de 0 à 1000.");
  g->item(0, 1)->setText("35");
  QApplication::processEvents();
  EXPECT_EQ(textes.size(), 2u) << "a whole number is taken without a word";
  EXPECT_EQ(p.PoidsPlacement()[1], 35);
  // The shown default of "Répartir les matières" lies within its bounds.
  EXPECT_TRUE(g->item(7, 0)->text().endsWith("[-10 > 1000]")) << g->item(7, 0)->text().toStdString();
  InstallerBoiteDeDialogue(avant);
  f.ButtonDefaut()->click();
  EXPECT_EQ(p.PoidsPlacement(), CriteresPlacementParDefaut);
  EXPECT_EQ(g->item(1, 1)->text(), "10");
  f.resize(420, 520);
}

TEST(FichePreferencePlacement, VerrouillageEtFeries) {
  TParametresUtilisateur p;  // first byte 0, second 2
  bool croix = false;
  int recomptes = 0;
  TFichePreferencePlacementAuto f(p, {true, [&](bool v) { croix = v; }, [&] { ++recomptes; }});
  EXPECT_TRUE(f.GroupeManuel()->isHidden());
  EXPECT_TRUE(f.CheckVerrouillageSouple()->isChecked());
  EXPECT_TRUE(f.CheckVerrouillageSoupleMono()->isChecked());
  f.CheckVerrouillageSouple()->click();  // unchecked: both bytes gain 2
  EXPECT_EQ(p.VerrouillageSouple(), 2);
  EXPECT_EQ(p.VerrouillageSoupleMono(), 2);
  EXPECT_FALSE(f.CheckVerrouillageSoupleMono()->isEnabled());
  EXPECT_FALSE(f.CheckVerrouillageSoupleMono()->isChecked());
  f.CheckVerrouillageSouple()->click();
  EXPECT_EQ(p.VerrouillageSouple(), 0);
  EXPECT_EQ(p.VerrouillageSoupleMono(), 0);
  f.CheckVerrouillageSoupleMono()->click();
  EXPECT_EQ(p.VerrouillageSoupleMono(), 2);
  f.CheckBoxAutoriserCalculateur()->click();
  EXPECT_TRUE(p.AutoriserCalculateur());
  EXPECT_FALSE(croix);  // soft crosses exactly when the option is off
  f.CBFractionnerFixes()->click();
  EXPECT_TRUE(p.FractionnerFixes());
  EXPECT_EQ(recomptes, 1);

  TFichePreferencePlacement sansDroit(p, {false, nullptr, nullptr});
  EXPECT_FALSE(sansDroit.CBArretSur1Echec()->isEnabled());
}

}  // namespace
}  // namespace vt
