// The runner window by QTest: only the ticked tests run; each node's image,
// the failure list and the score bar's colour after a run; a test not
// written yet kept apart; the save question before the user's base is
// replaced; a second opening builds a new window and suite.

#include "diagnostics/servicetests/FenetreTests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "database/bases/NetBase.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt {
namespace {

std::vector<std::string> executes;
int suitesLiberees = 0;

class TEssaiFenetre : public TTestCase {
 public:
  void Reussi() { executes.push_back("Reussi"); }
  void Echoue() {
    executes.push_back("Echoue");
    Check(false, "Modification impossible");
  }
  void NonEcrit() {
    executes.push_back("NonEcrit");
    throw ETestNonImplemente("");
  }
  VT_TESTS(TEssaiFenetre, Reussi, Echoue, NonEcrit)
};

class TSuiteComptee : public TTestSuite {
 public:
  using TTestSuite::TTestSuite;
  ~TSuiteComptee() override { ++suitesLiberees; }
};

std::unique_ptr<TTestSuite> Suite() {
  auto suite = std::make_unique<TSuiteComptee>("Essais");
  suite->Ajouter(SuiteDe<TEssaiFenetre>());
  return suite;
}

class FenetreTests : public ::testing::Test {
 protected:
  void SetUp() override {
    executes.clear();
    InstallerConfirmationRemplacementBase({});
  }
  void TearDown() override { InstallerConfirmationRemplacementBase({}); }
  static QTreeWidgetItem* Item(TGUITestRunnerVT& f, int classe, int methode) {
    return f.Arbre()->topLevelItem(0)->child(classe)->child(methode);
  }
  // The item chosen by a click on its name, then ticked off with the space bar.
  static void Decocher(TGUITestRunnerVT& f, QTreeWidgetItem* item) {
    const QRect r = f.Arbre()->visualItemRect(item);
    QTest::mouseClick(f.Arbre()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 60, r.center().y()));
    QTest::keyClick(f.Arbre(), Qt::Key_Space);
  }
  static const TTest& Test(TGUITestRunnerVT& f, int methode) { return *f.Suite().Enfants()[0]->Enfants()[size_t(methode)]; }
};

// Unticking a test by a click leaves it out of the run; each node shows
// its outcome, the failure list its failure, the score bar turns red.
TEST_F(FenetreTests, RunsTheTickedTestsAndShowsTheirOutcomes) {
  TGUITestRunnerVT f(Suite());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  Decocher(f, Item(f, 0, 0));
  ASSERT_EQ(Item(f, 0, 0)->checkState(0), Qt::Unchecked);
  EXPECT_FALSE(Test(f, 0).Actif());
  QTest::mouseClick(f.BoutonExecuter(), Qt::LeftButton);
  EXPECT_EQ(executes, (std::vector<std::string>{"Echoue", "NonEcrit"}));
  EXPECT_EQ(f.ImageDe(Test(f, 0)), IT_Aucune);
  EXPECT_EQ(f.ImageDe(Test(f, 1)), IT_Echec);
  EXPECT_EQ(f.ImageDe(*Test(f, 1).Parent()), IT_Echec);
  EXPECT_EQ(f.ImageDe(f.Suite()), IT_Echec);
  // Not written yet: the image of a started test, and no line.
  EXPECT_EQ(f.ImageDe(Test(f, 2)), IT_EnCours);
  ASSERT_EQ(f.Echecs()->topLevelItemCount(), 1);
  EXPECT_EQ(f.Echecs()->topLevelItem(0)->text(0), "TEssaiFenetre.Echoue");
  EXPECT_EQ(f.Echecs()->topLevelItem(0)->text(1), "ETestFailure");
  EXPECT_EQ(f.Echecs()->topLevelItem(0)->text(2), "Modification impossible");
  EXPECT_EQ(f.CouleurScore(), QColor(200, 0, 0));
  EXPECT_EQ(f.Barre()->value(), 2);
  vt::essai::GarderCapture(f.grab(), "h3/fenetre-tests.png");
}

// A test that is not written yet leaves the score bar's colour alone.
TEST_F(FenetreTests, NotWrittenYetIsNoFailure) {
  TGUITestRunnerVT f(Suite());
  for (int m : {0, 1}) {
    Item(f, 0, m)->setCheckState(0, Qt::Unchecked);
  }
  ASSERT_TRUE(f.Executer());
  EXPECT_EQ(executes, (std::vector<std::string>{"NonEcrit"}));
  EXPECT_EQ(f.Echecs()->topLevelItemCount(), 0);
  EXPECT_EQ(f.CouleurScore(), QColor(0, 160, 0));
  // Nothing ticked: nothing runs, and the window says so.
  f.Arbre()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  executes.clear();
  EXPECT_FALSE(f.Executer());
  EXPECT_TRUE(executes.empty());
  EXPECT_EQ(f.Etat()->text(), Q(FenetreTests_RS_RienAExecuter));
}

// Closing frees the window and its suite; the next opening builds anew.
TEST_F(FenetreTests, EachOpeningIsANewWindow) {
  suitesLiberees = 0;
  for (int fois = 0; fois < 2; ++fois) {
    TRepondeur repondeur({[](QWidget* w) {
      auto* f = qobject_cast<TGUITestRunnerVT*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Echecs()->topLevelItemCount(), 0);
      QTest::mouseClick(f->BoutonExecuter(), Qt::LeftButton);
      f->accept();
    }});
    AfficherTests(Suite());
    EXPECT_TRUE(repondeur.Fini());
    EXPECT_EQ(suitesLiberees, fois + 1);
  }
  EXPECT_EQ(executes.size(), 6u);
}

// The user's base gets the question before the first test replaces it:
// Annuler keeps it and runs nothing; the test base asks nothing again.
TEST_F(FenetreTests, UsersBaseIsAskedForBeforeItIsReplaced) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  const std::string fichier = DossierBaseTests() + "/Utilisateur.vlt";
  NetBaseApplication(0)->CreerVide(fichier, {}, nullptr, nullptr);
  int questions = 0;
  bool reponse = false;
  InstallerConfirmationRemplacementBase([&] {
    ++questions;
    return reponse;
  });
  TGUITestRunnerVT f(Suite());
  EXPECT_FALSE(f.Executer());
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(executes.empty());
  EXPECT_EQ(NetBaseApplication(0)->NomFichier(), fichier);
  EXPECT_EQ(f.Etat()->text(), Q(FenetreTests_RS_BaseConservee));

  reponse = true;
  EXPECT_TRUE(f.Executer());
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(executes.size(), 3u);
  // Once a service test has replaced the base (these fakes replace nothing),
  // no question is asked again.
  CreerBaseVideDeTests();
  EXPECT_TRUE(f.Executer());
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(executes.size(), 6u);
}

}  // namespace
}  // namespace vt
