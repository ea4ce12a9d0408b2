// The internal menu: absent from a session without the debug option; with
// it, "Interne" on the menu bar, whose "Tests du calculateur" is reached by
// clicks and runs the room-search tests in the runner window.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "diagnostics/servicetests/FenetreTests.h"
#include "foundation/services/OptionsWrapper.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

// The debug option is a global that outlives each test, so the fixture sets it before a session
// opens and puts it back afterwards.
class MenuInterneDuProgramme : public essai::SessionSurDisque {
 protected:
  void TearDown() override {
    // TearDown also runs when an ASSERT has ended the test early, so a true left by one test
    // doesn't reach the next.
    OptionsLibrairies.Debug = OptionsLibrairiesParDefaut.Debug;
    SessionSurDisque::TearDown();
  }
  // The session on the test's base, the menus built with the debug option or without.
  TEcranPrincipal* Ouvrir(Programme& programme, bool debug) {
    // Set before the session opens, since the menus are built then and the option decides whether
    // the internal one exists.
    OptionsLibrairies.Debug = debug;
    TEcranPrincipal* ecran = OuvrirSession(programme);
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    return ecran;
  }
};

TEST_F(MenuInterneDuProgramme, AbsentWithoutTheDebugOption) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme, false);
  ASSERT_NE(ecran, nullptr);
  EXPECT_EQ(ecran->menuBar()->findChild<QMenu*>("MenuInterne"), nullptr);
}

TEST_F(MenuInterneDuProgramme, RoomSearchTestsFromTheMenuBar) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme, true);
  ASSERT_NE(ecran, nullptr);
  QMenu* interne = ecran->menuBar()->findChild<QMenu*>("MenuInterne");
  ASSERT_NE(interne, nullptr);
  QStringList entrees;
  for (QAction* a : interne->actions()) entrees << a->text();
  // The whole list is compared, order included; a separator would count too, as an entry with
  // empty text.
  EXPECT_EQ(entrees, (QStringList{"Tests des services", "Tests du calculateur", "ParametresBase",
                                  "Lancer fenêtre de tests", "Stopper les tests", "Options VT Debug ...",
                                  "Options librairies ...", "Info invocation services ...", "Tests de charge"}));

  int tests = 0, executes = 0;
  // Set up before the clicks, since the window it answers opens from them. An ASSERT failing in
  // here leaves only the lambda: both counts then stay 0 and the last checks fail.
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TGUITestRunnerVT*>(w);
    ASSERT_NE(f, nullptr);
    tests = f->Suite().NombreTests(false);
    QTest::mouseClick(f->BoutonExecuter(), Qt::LeftButton);
    // Read straight after the click, so the run has to be over when mouseClick returns.
    executes = f->Barre()->value();
    vt::essai::GarderCapture(f->grab(), "h3/programme-tests-calcul.png");
    f->accept();
  }});
  QMenuBar* barre = ecran->menuBar();
  QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(interne->menuAction()).center());
  // The entry can only be clicked once its menu is shown.
  VT_ATTENDRE_VRAI(interne->isVisible(), 5000);
  QAction* calcul = interne->findChild<QAction*>("CmdTestsCalcul");
  ASSERT_NE(calcul, nullptr);
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->actionGeometry(calcul).center());
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  EXPECT_EQ(tests, 9);
  // The bar ending at 9, the suite's own count, means that no test was left out.
  EXPECT_EQ(executes, 9);
}

}  // namespace
}  // namespace vt
