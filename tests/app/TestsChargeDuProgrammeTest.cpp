// The load tests from the program's internal menu: "Interne", then "Tests
// de charge" by clicks; five entities chosen by the keyboard, "Lancer"
// clicked: every selected test of the modification list ends well on the
// session's base, and a row clicked shows its log.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "app/Demarrage.h"
#include "app/FicheOptionsDeveloppeur.h"
#include "domain/ParametresTaches.h"
#include "diagnostics/loadtests/FicheTestsCharge.h"
#include "foundation/services/OptionsWrapper.h"
#include "tests/app/SessionEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

class TestsChargeDuProgramme : public essai::SessionSurDisque {
 protected:
  void TearDown() override {
    if (TFicheTestsCharge* f = TFicheTestsCharge::Instance()) delete f;
    OptionsLibrairies.Debug = OptionsLibrairiesParDefaut.Debug;
    SessionSurDisque::TearDown();
  }
};

TEST_F(TestsChargeDuProgramme, ARunOfFiveFromTheInternalMenu) {
  Programme programme;
  OptionsLibrairies.Debug = true;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ecran->show();
  QApplication::setActiveWindow(ecran);
  QApplication::processEvents();
  QMenu* interne = ecran->menuBar()->findChild<QMenu*>("MenuInterne");
  ASSERT_NE(interne, nullptr);
  QMenuBar* barre = ecran->menuBar();
  QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(interne->menuAction()).center());
  VT_ATTENDRE_VRAI(interne->isVisible(), 5000);
  QAction* charge = interne->findChild<QAction*>("CmdTestsCharge");
  ASSERT_NE(charge, nullptr);
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->actionGeometry(charge).center());
  VT_ATTENDRE_VRAI(TFicheTestsCharge::Instance() && TFicheTestsCharge::Instance()->isVisible(), 5000);
  TFicheTestsCharge* fiche = TFicheTestsCharge::Instance();
  const auto& tests = fiche->Console().TestsDuGroupe(GTC_AccesModification);
  EXPECT_EQ(tests.size(), 95u);

  // From 40 to 5, six entries up.
  fiche->ComboBoxNbreEntites()->setFocus();
  for (int i = 0; i < 6; ++i) QTest::keyClick(fiche->ComboBoxNbreEntites(), Qt::Key_Up);
  ASSERT_EQ(fiche->Console().NombreEntites(), 5);
  QTest::mouseClick(fiche->BoutonValider(), Qt::LeftButton);
  for (const auto& t : tests) {
    std::string d;
    t->Descriptif(d);
    // The teacher-status parameters keep their blue point, with no times.
    if (t->Etat() == ETC_NonSelectionne || (d.rfind("Modification ", 0) == 0 && t->Debut() == 0)) continue;
    std::string journal;
    for (const std::string& l : t->Details()) journal += "\n  " + l;
    EXPECT_EQ(t->Etat(), ETC_Reussi) << d << journal;
  }
  TQLSkinListe* liste = fiche->Liste(GTC_AccesModification);
  const QRect premiere = liste->Liste()->RectangleCellule(1, liste->Liste()->FixedRows());
  QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, premiere.center());
  EXPECT_TRUE(fiche->Details()->toPlainText().endsWith("  OK: 5 professeur créés"));
  vt::essai::GarderCapture(fiche->grab(), "h6/programme-tests-charge.png");
}

// "Info invocation services ..." writes the trace of the main base's service
// proxies in the current folder and hands it to the viewer.
TEST_F(TestsChargeDuProgramme, LaTraceDesServicesSEcritDepuisLeMenuInterne) {
  Programme programme;
  OptionsLibrairies.Debug = true;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ecran->show();
  QApplication::setActiveWindow(ecran);
  const QString avant = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Chemin(""))));
  std::string montre;
  auto ouverture = OuvertureTraceInvocation();
  OuvertureTraceInvocation() = [&montre](const std::string& f) { montre = f; };
  ASSERT_NO_FATAL_FAILURE(Choisir(ecran, "CmdInfoInvocationServices"));
  VT_ATTENDRE_VRAI(!montre.empty(), 5000);
  OuvertureTraceInvocation() = ouverture;
  QDir::setCurrent(avant);
  EXPECT_EQ(montre, Chemin("TraceInvocationServices.xml"));
  std::ifstream lu(montre);
  std::stringstream texte;
  texte << lu.rdbuf();
  const std::string xml = texte.str();
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Proxies><Proxy>", 0), 0u) << xml.substr(0, 200);
  EXPECT_NE(xml.find("<NomService>"), std::string::npos);
  EXPECT_TRUE(xml.size() > 12 && xml.compare(xml.size() - 10, 10, "</Proxies>") == 0);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// "Options VT Debug ..." from the internal menu: a double click toggles a
// Boolean, an integer typed wrong is refused in words and asked again, and
// "Enregistrer" gives the program the values and saves them beside it. The
// options' file beside the program is shared: one test writes it.
TEST_F(TestsChargeDuProgramme, LesOptionsDebugSeModifientDepuisLeMenuInterne) {
  const TOptionsDebug avant = OptionsDebug();
  TOptionsWrapperDebug fichier;
  fichier.SupprimerFichier();
  // "--debug": the internal menu's option on, the program's debug options as
  // the developer mode starts them (nothing saved yet).
  ActiverModeDeveloppeur();
  EXPECT_TRUE(OptionsLibrairies.Debug);
  EXPECT_TRUE(OptionsDebug().NumeroCoursDansColonne && OptionsDebug().NumeroCoursDansBloc &&
              OptionsDebug().NumeroCoursDansFicheCours && OptionsDebug().NumeroMemoCours);
  EXPECT_EQ(OptionsDebug().LimiteNbMessagesNouveauCalculateur, 2);
  OptionsDebug() = avant;
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ecran->show();
  QApplication::setActiveWindow(ecran);
  std::vector<QString> saisies = {"abc", "3"};
  bool enregistre = false;
  QTimer pilote;
  pilote.setInterval(50);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* saisie = qobject_cast<QInputDialog*>(modal)) {
      if (saisies.empty()) return;
      QLineEdit* ligne = saisie->findChild<QLineEdit*>();
      ligne->selectAll();
      QTest::keyClicks(ligne, saisies.front());
      saisies.erase(saisies.begin());
      QTest::keyClick(ligne, Qt::Key_Return);
      return;
    }
    auto* fiche = dynamic_cast<TFicheOptionsDeveloppeur*>(modal);
    if (!fiche || enregistre) return;
    QTableWidget* liste = fiche->Liste();
    auto ligneDe = [liste](const char* nom) {
      for (int i = 0; i < liste->rowCount(); ++i)
        if (liste->item(i, 0)->text() == nom) return i;
      return -1;
    };
    const int colonne = ligneDe("NumeroCoursDansColonne"), limite = ligneDe("LimiteNbMessagesNouveauCalculateur");
    if (colonne < 0 || limite < 0) return;
    if (liste->item(colonne, 2)->text() == "FALSE") {
      const QRect r = liste->visualItemRect(liste->item(colonne, 2));
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
      QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
      return;
    }
    if (liste->item(limite, 2)->text() != "3") {
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(limite, 2)).center());
      // The value's dialog is modal: clicked outside this handler, which
      // would otherwise wait for it and never answer it.
      QTimer::singleShot(0, fiche, [fiche] { QTest::mouseClick(fiche->BoutonModifier(), Qt::LeftButton); });
      return;
    }
    EXPECT_TRUE(liste->item(colonne, 2)->font().bold()) << "a value that is not the default shows in bold";
    enregistre = true;
    QTest::mouseClick(fiche->BoutonEnregistrer(), Qt::LeftButton);
  });
  pilote.start();
  ASSERT_NO_FATAL_FAILURE(Choisir(ecran, "CmdOptionsDebug"));
  VT_ATTENDRE_VRAI(enregistre && !QApplication::activeModalWidget(), 10000);
  pilote.stop();
  EXPECT_TRUE(OptionsDebug().NumeroCoursDansColonne);
  EXPECT_EQ(OptionsDebug().LimiteNbMessagesNouveauCalculateur, 3);
  EXPECT_EQ(messages.size(), 1u);
  if (!messages.empty()) {
    EXPECT_EQ(messages.front(), "« abc » n'est pas une valeur de type Integer.");
  }
  EXPECT_TRUE(std::filesystem::exists(fichier.NomFichierOptions()));
  // The next developer-mode start reads what was saved after its own values.
  OptionsDebug() = avant;
  ActiverModeDeveloppeur();
  EXPECT_TRUE(OptionsDebug().NumeroCoursDansColonne);
  EXPECT_EQ(OptionsDebug().LimiteNbMessagesNouveauCalculateur, 3);
  fichier.SupprimerFichier();
  OptionsDebug() = avant;
}

}  // namespace
}  // namespace vt
