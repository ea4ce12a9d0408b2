// The console's window: one console however often it is asked for, with its
// tests and a new inactive task each time; "Lancer" by a click runs the
// selected tests, a click on a row shows its log and one on the "On" cell
// unselects it; "Cacher" hides it; closing it with its task active tells the
// manager.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "diagnostics/loadtests/FicheTestsCharge.h"
#include "diagnostics/loadtests/rules/TestDeCharge.h"
#include "foundation/services/TacheSauvegarde.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class TGestionnaireEssai : public IGestionnaireTestsCharge {
 public:
  void SignalerEnCours(bool) override {}
  void SignalerTermine(bool termine) override { terminesVrai += termine; }
  bool BaseChargee(int32_t) override { return true; }
  bool PeutContinuer() override { return true; }
  bool GroupeCourant(uint8_t& g) override {
    g = GTC_AccesModification;
    return true;
  }
  std::unique_ptr<TTacheTestsCharge> CreerTache(ITesteurDeCharge& testeur) override {
    return std::make_unique<TTacheTestsCharge>(testeur, 60);
  }
  int terminesVrai = 0;
};

class TTestEssai : public TTestDeCharge {
 public:
  explicit TTestEssai(std::string nom) : nom_(std::move(nom)) {}
  const char* NomClasse() const override { return nom_.c_str(); }
  uint8_t Groupe() override { return GTC_AccesModification; }
  uint8_t GenreOperation() override { return OTC_Autre; }
  void Descriptif(std::string& t) override { t = "Essai " + nom_; }
  bool Executer(bool executer) override {
    if (!TTestDeCharge::Executer(executer) || !executer) return true;
    Tracer("journal de " + nom_);
    Terminer(ETC_Reussi);
    return true;
  }

 private:
  std::string nom_;
};

// The centre of a data row's cell in the list's viewport.
QPoint CentreCellule(TQLSkinListe* liste, const char* colonne, int32_t ligne) {
  return liste->Liste()
      ->RectangleCellule(liste->PositionAffichageColonne(liste->IndiceColonne(colonne)) - 1,
                         ligne + liste->Liste()->FixedRows())
      .center();
}

TEST(FicheTestsCharge, OneConsoleRunByClicks) {
  InstallerMinuteriesTachesQt();
  auto gestionnaire = std::make_shared<TGestionnaireEssai>();
  bool cree = false;
  QPointer<TFicheTestsCharge> fiche = AfficherFicheTestsCharge(cree, gestionnaire);
  ASSERT_TRUE(cree);
  auto a = TTestDeCharge::Creer<TTestEssai>(fiche->Console(), gestionnaire, "A");
  auto b = TTestDeCharge::Creer<TTestEssai>(fiche->Console(), gestionnaire, "B");
  fiche->show();
  QApplication::processEvents();
  EXPECT_EQ(fiche->ComboBoxNbreEntites()->currentText(), " 40");
  EXPECT_EQ(fiche->ComboBoxPeriodicite()->currentText(), "OneShot");

  // A second opening: the same console and tests, a new inactive task.
  auto autre = std::make_shared<TGestionnaireEssai>();
  EXPECT_EQ(AfficherFicheTestsCharge(cree, autre), fiche.data());
  EXPECT_FALSE(cree);
  EXPECT_EQ(fiche->Console().Tests().size(), 2u);
  EXPECT_FALSE(fiche->Console().TacheActive());

  TQLSkinListe* liste = fiche->Liste(GTC_AccesModification);
  // The "On" cell of B unselects it.
  QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, CentreCellule(liste, "TODO", 1));
  EXPECT_EQ(b->Etat(), ETC_NonSelectionne);
  QTest::mouseClick(fiche->BoutonValider(), Qt::LeftButton);
  EXPECT_EQ(a->Etat(), ETC_Reussi);
  EXPECT_EQ(b->Etat(), ETC_NonSelectionne);
  EXPECT_EQ(fiche->BoutonValider()->text(), "Lancer");
  // A's row shows its log.
  QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, CentreCellule(liste, "DESC", 0));
  EXPECT_EQ(fiche->Details()->toPlainText(), "journal de A");
  vt::essai::GarderCapture(fiche->grab(), "h6/console-essai.png");

  // "Cacher" only hides it.
  QTest::mouseClick(fiche->BoutonAnnuler(), Qt::LeftButton);
  EXPECT_FALSE(fiche->isVisible());
  ASSERT_TRUE(fiche);

  // Periodic, then closed: the manager hears of the end, and the console goes.
  fiche->show();
  fiche->ComboBoxPeriodicite()->setCurrentIndex(5);
  QTest::mouseClick(fiche->BoutonValider(), Qt::LeftButton);
  EXPECT_TRUE(fiche->Console().TacheActive());
  EXPECT_EQ(fiche->BoutonValider()->text(), "Arrêter");
  EXPECT_TRUE(fiche->windowTitle().startsWith("Tests Charge - Prochain lancement à "));
  const int termines = autre->terminesVrai;
  fiche->close();
  EXPECT_EQ(autre->terminesVrai, termines + 1);
  VT_ATTENDRE_VRAI(!fiche, 5000);
  EXPECT_EQ(TFicheTestsCharge::Instance(), nullptr);
  InstallerFabriqueMinuterieTache(nullptr);
}

}  // namespace
}  // namespace vt
