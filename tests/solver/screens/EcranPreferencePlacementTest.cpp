#include "solver/screens/EcranPreferencePlacement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "solver/placement/ProprietesPlacement.h"
#include "tests/AttenteQt.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TEST(FichePreferencePlacement, CriteresSaisisEtParDefaut) {
  TParametresUtilisateur p;
  TFichePreferencePlacement f(p, {});
  EXPECT_EQ(f.TexteValeur(1), "10");  // row 2 shown negated
  EXPECT_EQ(f.TexteValeur(7), "-10");
  f.SaisirValeur(1, "20");
  EXPECT_EQ(p.PoidsPlacement()[2], -20);
  // Not an integer: the old value stays, and the planner is told why and
  // what the entry takes.
  std::vector<std::string> textes;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        textes.push_back(texte);
        return int32_t(BD_ReponseOK);
      });
  f.SaisirValeur(0, "abc");
  EXPECT_EQ(p.PoidsPlacement()[1], 30);
  EXPECT_EQ(f.TexteValeur(0), "30");
  QApplication::processEvents();
  EXPECT_EQ(textes, std::vector<std::string>{
                        "« abc » n'est pas un nombre entier : « Favoriser les demi-heures libres » garde sa valeur, "
                        "30.\r\nSaisissez un nombre entier de 0 à 1000."});
  // Past the bounds shown beside the row: kept, and told with the bounds.
  f.SaisirValeur(0, "5000");
  QApplication::processEvents();
  EXPECT_EQ(p.PoidsPlacement()[1], 30);
  EXPECT_EQ(f.TexteValeur(0), "30");
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[1], "« 5000 » est hors des valeurs permises : « Favoriser les demi-heures libres » garde sa "
                       "valeur, 30.\r\nSaisissez un nombre entier de 0 à 1000.");
  f.SaisirValeur(0, "35");
  QApplication::processEvents();
  EXPECT_EQ(textes.size(), 2u) << "a whole number is taken without a word";
  EXPECT_EQ(p.PoidsPlacement()[1], 35);
  // The shown default of "Répartir les matières" lies within its bounds.
  EXPECT_TRUE(f.TexteCritere(7).endsWith("[-10 > 1000]")) << f.TexteCritere(7).toStdString();
  InstallerBoiteDeDialogue(avant);
  f.ButtonDefaut()->click();
  EXPECT_EQ(p.PoidsPlacement(), CriteresPlacementParDefaut);
  EXPECT_EQ(f.TexteValeur(1), "10");
}

// The criteria are the program's skinned list: eight rows under no title,
// the value typed in place over its cell after a double click, four
// characters at most, Return taking it; every row whole in the list.
TEST(FichePreferencePlacement, ValeurSaisieDansLaListe) {
  TParametresUtilisateur p;
  TFichePreferencePlacement f(p, {});
  f.resize(420, 560);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QApplication::setActiveWindow(&f);
  TKvdStringList* l = f.GrilleCriteres()->Liste();
  ASSERT_EQ(l->FixedRows(), 0);
  ASSERT_EQ(l->RowCount(), 8);
  EXPECT_LE(l->RectangleCellule(1, 7).bottom(), l->viewport()->height() - 1);
  EXPECT_LE(l->RectangleCellule(1, 7).right(), l->viewport()->width() - 1);
  bool vue = false;
  QTimer minuterie;
  minuterie.setInterval(20);
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || !e->isVisible() || vue) return;
    vue = true;
    EXPECT_EQ(e->text(), "10");
    EXPECT_EQ(e->maxLength(), 4);
    e->clear();
    QTest::keyClicks(e, "-9999");
    QTest::keyClick(e, Qt::Key_Return);
  });
  minuterie.start();
  const QPoint cellule = l->RectangleCellule(1, 1).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule);
  VT_ATTENDRE_VRAI(vue && !TChampsSaisieSimple::Ouvert(), 3000);
  EXPECT_EQ(p.PoidsPlacement()[2], 999);
  EXPECT_EQ(f.TexteValeur(1), "-999");
  (void)vt::essai::GarderCapture(f.grab(), "preferences_placement.png");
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
