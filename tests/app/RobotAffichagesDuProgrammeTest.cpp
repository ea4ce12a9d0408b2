// The display robot reached from the internal menu: "Lancer fenêtre de tests"
// opens its window, whose folder tree and file list choose, by the mouse, the
// files it walks the main window on; it leaves its traces, captures and
// report in the user's data folder; "Stopper les tests" stops a run.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/ApplicationVT.h"
#include "diagnostics/selftests/FicheTestsAffichage.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/OptionsWrapper.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/lists/files/CliquerFichiers.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::Programme;

class RobotAffichagesDuProgramme : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    InstallerRepertoireDonneesUtilisateur([d = Chemin("donnees") + "/"] { return d; });
  }
  void TearDown() override {
    InstallerRepertoireDonneesUtilisateur(nullptr);
    OptionsLibrairies.Debug = OptionsLibrairiesParDefaut.Debug;
    SessionSurDisque::TearDown();
  }
  // The entry of the internal menu, clicked on the menu bar.
  static void Commande(TEcranPrincipal* ecran, const char* nom) {
    QMenuBar* barre = ecran->menuBar();
    QMenu* interne = barre->findChild<QMenu*>("MenuInterne");
    ASSERT_NE(interne, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(interne->menuAction()).center());
    VT_ATTENDRE_VRAI(interne->isVisible(), 5000);
    QAction* action = interne->findChild<QAction*>(nom);
    ASSERT_NE(action, nullptr);
    QTest::mouseClick(interne, Qt::LeftButton, {}, interne->actionGeometry(action).center());
    VT_ATTENDRE_VRAI(!interne->isVisible(), 5000);
  }
  // A session with the internal menu, and the robot's window opened from it.
  void OuvrirFiche(Programme& programme, TEcranPrincipal*& ecran, TFicheTestsAffichage*& fiche) {
    OptionsLibrairies.Debug = true;
    ecran = OuvrirSession(programme);
    ASSERT_NE(ecran, nullptr);
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    Commande(ecran, "CmdLancerFenetreTest");
    fiche = TFicheTestsAffichage::Courante();
    ASSERT_NE(fiche, nullptr);
  }
  static std::string Lire(const std::string& fichier) {
    std::ifstream f(fichier);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(RobotAffichagesDuProgramme, OpeningBasesFromTheMenuLeavesTracesCapturesAndAReport) {
  Programme programme;
  TEcranPrincipal* ecran = nullptr;
  TFicheTestsAffichage* fiche = nullptr;
  ASSERT_NO_FATAL_FAILURE(OuvrirFiche(programme, ecran, fiche));
  // Freed before the application, whatever the test's end.
  const std::unique_ptr<TFicheTestsAffichage> fermeture(fiche);
  VT_ATTENDRE_VRAI(fiche->isVisible(), 5000);
  // The selection modes are offered in "OuvertureBases" mode only.
  EXPECT_FALSE(fiche->CaseMode(ModeMonoSelection)->isEnabled());
  QTest::mouseClick(fiche->Radio(TModeRobot::OuvertureBases), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(fiche->CaseMode(ModeMonoSelection)->isEnabled());
  EXPECT_TRUE(fiche->DialogueMuet().Remplace());
  // One mode and two of three bases of a folder of their own keep the run
  // short; the robot tries the application's base whatever the file.
  QTest::mouseClick(fiche->CaseMode(ModeMonoSelection), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(fiche->CaseMode(ModeMultiSelection), Qt::LeftButton, {}, QPoint(5, 5));
  fs::create_directory(Chemin("une"));
  fs::create_directory(Chemin("une/dedans"));
  for (const char* nom : {"Base.vlt", "autre.ZIP", "Ignoree.vlt", "notes.txt"})
    fs::copy_file(Chemin("Base.vlt"), Chemin(std::string("une/") + nom));
  QTest::mouseClick(fiche->CasePhoto(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(fiche->CaseTraceMenus(), Qt::LeftButton, {}, QPoint(5, 5));
  // The tree on the session's folder, whose branch the mouse opens to choose
  // "une".
  TQLbsSkinDirTreeView* arbre = fiche->ArbreDossiers();
  TQLbsSkinFileListView* liste = fiche->ListeFichiers();
  ASSERT_TRUE(arbre->ChoisirDossier(QString::fromStdString(Chemin(""))));
  QTreeWidgetItem* session = arbre->Noeud(QString::fromStdString(Chemin("")));
  ASSERT_NE(session, nullptr);
  EXPECT_FALSE(session->isExpanded());
  essai::CliquerDossier(*arbre, QString::fromStdString(Chemin("")), true);
  EXPECT_TRUE(session->isExpanded());
  essai::CliquerDossier(*arbre, QString::fromStdString(Chemin("une")), false);
  VT_ATTENDRE_EGAL(arbre->Dossier().toStdString(), fs::path(Chemin("une")).lexically_normal().string(), 5000);
  // The bases only, sorted without regard to case; the sub-folder is the tree's.
  ASSERT_EQ(liste->NombreFichiers(), 3);
  EXPECT_EQ(liste->NomFichier(1), "autre.ZIP");
  EXPECT_EQ(liste->NomFichier(2), "Base.vlt");
  EXPECT_EQ(liste->NomFichier(3), "Ignoree.vlt");
  EXPECT_NE(arbre->Noeud(QString::fromStdString(Chemin("une/dedans"))), nullptr);
  // A click chooses one file, Control adds another.
  essai::CliquerFichier(*liste, "Base.vlt");
  essai::CliquerFichier(*liste, "autre.ZIP", Qt::ControlModifier);
  EXPECT_EQ(liste->FichiersSelectionnes(),
            (std::vector<std::string>{fs::path(Chemin("une/autre.ZIP")).lexically_normal().string(),
                                      fs::path(Chemin("une/Base.vlt")).lexically_normal().string()}));
  vt::essai::GarderCapture(fiche->grab(), "shots-G/robot-fiche.png");
  // Every tick at once: the run is the same, only faster.
  fiche->Minuterie()->setInterval(0);
  QTest::mouseClick(fiche->BoutonDebut(), Qt::LeftButton);
  EXPECT_FALSE(fiche->isVisible());
  VT_ATTENDRE_VRAI(!fiche->EnCours(), 120000);
  EXPECT_TRUE(fiche->isVisible());
  vt::essai::GarderCapture(fiche->grab(), "shots-G/robot-fin.png");

  const std::string sortie = DossierTestsAffichage();
  // The files chosen, in the list's order, and no other.
  const std::string trace = Lire(sortie + "SortieFichier0.txt");
  const std::string une = fs::path(Chemin("une")).lexically_normal().string();
  EXPECT_EQ(trace.rfind("Test de la base " + une + "/autre.ZIP\nAFFICHAGES NOMBRE ", 0), 0u) << trace;
  EXPECT_NE(trace.find("ET_NOSELECTION\nAFFICHAGE "), std::string::npos) << trace;
  EXPECT_EQ(Lire(sortie + "SortieFichier1.txt").rfind("Test de la base " + une + "/Base.vlt\n", 0), 0u);
  EXPECT_FALSE(fs::exists(sortie + "SortieFichier2.txt"));
  EXPECT_NE(trace.find("------ Debut étape Liste n°0 Nom = "), std::string::npos);
  EXPECT_EQ(trace.find("!! EXCEPTION"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("ET_MONOSELECTION"), std::string::npos);
  EXPECT_NE(Lire(sortie + "TraceMenus0.txt").find("-CmdLancerFenetreTest/Lancer fenêtre de tests/1/1\n"),
            std::string::npos);
  EXPECT_NE(Lire(sortie + "Rapport_Test1.xml").find("<RAPPORT_BASES>"), std::string::npos);
  int captures = 0;
  for (const auto& f : fs::directory_iterator(sortie)) captures += f.path().extension() == ".BMP";
  EXPECT_GT(captures, 1);
  EXPECT_FALSE(fiche->Trace()->findItems("AFFICHAGES NOMBRE", Qt::MatchStartsWith).isEmpty());
}

TEST_F(RobotAffichagesDuProgramme, StoppedFromTheMenu) {
  Programme programme;
  TEcranPrincipal* ecran = nullptr;
  TFicheTestsAffichage* fiche = nullptr;
  ASSERT_NO_FATAL_FAILURE(OuvrirFiche(programme, ecran, fiche));
  // Freed before the application, whatever the test's end.
  const std::unique_ptr<TFicheTestsAffichage> fermeture(fiche);
  QTest::mouseClick(fiche->Radio(TModeRobot::BoucleAffichageCourant), Qt::LeftButton, {}, QPoint(5, 5));
  fiche->Minuterie()->setInterval(20);
  QTest::mouseClick(fiche->BoutonDebut(), Qt::LeftButton);
  // The current display is walked until stopped.
  VT_ATTENDRE_VRAI(fiche->Trace()->count() > 6, 5000);
  EXPECT_TRUE(fiche->EnCours());
  Commande(ecran, "CmdStopperTests");
  VT_ATTENDRE_VRAI(!fiche->EnCours(), 5000);
  EXPECT_TRUE(fiche->isVisible());
  // A stopped window is no more the menu's: a new run opens a new one.
  EXPECT_EQ(TFicheTestsAffichage::Courante(), nullptr);
}

}  // namespace
}  // namespace vt
