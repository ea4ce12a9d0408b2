// Step 8: the program's own checks from its internal menu (the program
// started with its debug option): the display robot walks the displays of a
// copy of the road's base, then each suite of the in-program tests runs in
// its window, and all of them pass as the windows say.

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTreeWidget>
#include <fstream>

#include "diagnostics/selftests/FicheTestsAffichage.h"
#include "tests/ui/lists/files/CliquerFichiers.h"
#include "diagnostics/servicetests/FenetreTests.h"
#include "foundation/services/OptionsWrapper.h"
#include "tests/road/Route.h"

namespace vt::route {
namespace {

// The program as `--debug` starts it, its data folder the road's (the robot
// writes its traces there); both undone whatever the step's end.
struct ProgrammeDeMise {
  explicit ProgrammeDeMise(const fs::path& donnees) {
    ::setenv("XDG_DATA_HOME", donnees.c_str(), 1);
    OptionsLibrairies.Debug = true;
  }
  ~ProgrammeDeMise() {
    OptionsLibrairies.Debug = OptionsLibrairiesParDefaut.Debug;
    ::unsetenv("XDG_DATA_HOME");
  }
};

TEST_F(Route, Etape8_TestsDuProgramme) {
  const ProgrammeDeMise mise(Dossier() / "donnees");
  Programme programme;
  ASSERT_NE(Reprendre(programme, 8), nullptr);

  // The display robot, on a copy of this step's base in a folder of its own
  // (the robot opens the bases it finds there one after the other).
  const fs::path copie = Dossier() / "affichages";
  fs::remove_all(copie);
  fs::create_directories(copie);
  fs::copy_file(BaseEtape(8), copie / "Route.vlt");
  Choisir("Interne", "Lancer fenêtre de tests");
  ASSERT_TRUE(QTest::qWaitFor([] { return TFicheTestsAffichage::Courante() && TFicheTestsAffichage::Courante()->isVisible(); }, 5000));
  TFicheTestsAffichage* robot = TFicheTestsAffichage::Courante();
  // Freed before the application, whatever the step's end.
  const std::unique_ptr<TFicheTestsAffichage> fermeture(robot);
  QApplication::setActiveWindow(robot);
  QTest::mouseClick(robot->Radio(TModeRobot::OuvertureBases), Qt::LeftButton, {}, QPoint(5, 5));
  // Without selection only: each display once.
  for (int32_t mode : {ModeMonoSelection, ModeMultiSelection})
    if (robot->CaseMode(mode)->isChecked()) QTest::mouseClick(robot->CaseMode(mode), Qt::LeftButton, {}, QPoint(5, 5));
  // The road's folder, whose branch the mouse opens to click the copy's.
  robot->ChoisirDossier(QString::fromStdString(Dossier().string()));
  essai::CliquerDossier(*robot->ArbreDossiers(), QString::fromStdString(Dossier().string()), true);
  essai::CliquerDossier(*robot->ArbreDossiers(), QString::fromStdString(copie.string()), false);
  ASSERT_EQ(robot->ArbreDossiers()->Arbre()->currentItem(),
            robot->ArbreDossiers()->Noeud(QString::fromStdString(copie.string())));
  ASSERT_EQ(robot->ListeFichiers()->NomFichier(1), "Route.vlt");
  Capturer(8, "robot-affichages", robot);
  // Every tick at once: the walk is the same, only not paced for the eye.
  robot->Minuterie()->setInterval(0);
  QTest::mouseClick(robot->BoutonDebut(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([robot] { return !robot->EnCours() && robot->isVisible(); }, 120000));
  Capturer(8, "robot-affichages-fin", robot);
  // Its trace file: every display walked, none raised an exception.
  std::ifstream sortie(DossierTestsAffichage() + "SortieFichier0.txt");
  int affichages = 0;
  std::string exceptions;
  for (std::string l; std::getline(sortie, l);) {
    affichages += l.rfind("AFFICHAGE ", 0) == 0;
    if (l.find("EXCEPTION") != std::string::npos) exceptions += l + "\n";
  }
  EXPECT_GT(affichages, 10);
  EXPECT_TRUE(exceptions.empty()) << exceptions;
  EXPECT_TRUE(fs::exists(DossierTestsAffichage() + "Rapport_Test1.xml"));

  // Each suite in its window: Exécuter, then what the window says.
  struct Suite {
    const char* entree;
    const char* capture;
  };
  const Suite suites[] = {{"Tests des services", "tests-services"},
                          {"Tests du calculateur", "tests-calculateur"},
                          {"ParametresBase", "tests-parametres-base"}};
  for (const Suite& s : suites) {
    SCOPED_TRACE(s.entree);
    bool lance = false, fini = false, lu = false;
    int tests = 0, executes = 0, echecs = -1;
    QString etat;
    autre = [&](QWidget* w) {
      auto* f = qobject_cast<TGUITestRunnerVT*>(w);
      if (!f) return false;
      if (!lance) {
        lance = true;
        tests = f->Suite().NombreTests(true);
        // Clicked from the event loop, not from the pilot: the run's own
        // questions are the pilot's to answer. The click returns when the
        // run has ended.
        QTimer::singleShot(0, f, [f, &fini] {
          QTest::mouseClick(f->BoutonExecuter(), Qt::LeftButton);
          fini = true;
        });
      } else if (fini && !lu) {
        lu = true;
        etat = f->Etat()->text();
        executes = f->Barre()->value();
        echecs = f->Echecs()->topLevelItemCount();
        for (int i = 0; i < echecs; ++i) {
          QStringList colonnes;
          for (int c = 0; c < f->Echecs()->columnCount(); ++c) colonnes << f->Echecs()->topLevelItem(i)->text(c);
          etat += "\n" + colonnes.join(" | ");
        }
        Capturer(8, s.capture, f);
        QTimer::singleShot(0, f, [f] { f->accept(); });
      }
      return true;
    };
    Choisir("Interne", s.entree);
    const bool ferme = QTest::qWaitFor([&] { return lu && !QApplication::activeModalWidget(); }, 60000);
    autre = nullptr;
    ASSERT_TRUE(ferme);
    EXPECT_GT(tests, 0);
    EXPECT_EQ(executes, tests);
    EXPECT_EQ(echecs, 0) << etat.toStdString();
    EXPECT_TRUE(etat.contains(QString(" tests exécutés sur %1, 0 échecs, 0 erreurs").arg(tests))) << etat.toStdString();
  }
  Capturer(8, "fin");
}

}  // namespace
}  // namespace vt::route
