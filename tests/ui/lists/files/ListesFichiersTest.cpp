// The skinned folder tree and file list of the internal windows, clicked
// and typed on as a user would, over a folder tree of the test's own.

#include "ui/lists/files/ListesFichiers.h"

#include "tests/AttenteQt.h"
#include "tests/ui/lists/files/CliquerFichiers.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitter>
#include <QTest>
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class ChoixFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("vt_listes_fichiers_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
    for (const char* d : {"a/sous", "a/.cache/profond", "B", "c"}) fs::create_directories(dossier_ / d);
    for (const char* f : {"a/Un.vlt", "a/deux.ZIP", "a/trois.VLT", "a/lisez.txt", "a/.cachee.vlt"}) Ecrire(f, "x");
    separateur_.resize(640, 320);
    fichiers_->SetMasque({"*.vlt", "*.zip"});
    fichiers_->Lier(arbre_);
    separateur_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&separateur_));
  }
  void TearDown() override { fs::remove_all(dossier_); }
  void Ecrire(const std::string& nom, const std::string& texte) { std::ofstream(dossier_ / nom) << texte; }
  QString Chemin(const std::string& nom = {}) const {
    return QString::fromStdString((nom.empty() ? dossier_ : dossier_ / nom).string());
  }
  std::vector<QString> Enfants(const std::string& nom) const {
    std::vector<QString> textes;
    if (QTreeWidgetItem* n = arbre_->Noeud(Chemin(nom)))
      for (int i = 0; i < n->childCount(); ++i) textes.push_back(n->child(i)->text(0));
    return textes;
  }
  std::vector<QString> Noms() const {
    std::vector<QString> noms;
    for (int32_t i = 1; i <= fichiers_->NombreFichiers(); ++i) noms.push_back(fichiers_->NomFichier(i));
    return noms;
  }
  void CliquerNoeud(const std::string& nom, bool deployer) { essai::CliquerDossier(*arbre_, Chemin(nom), deployer); }
  void CliquerLigne(int32_t ligne, Qt::KeyboardModifiers touches) {
    essai::CliquerFichier(*fichiers_, fichiers_->NomFichier(ligne), touches);
  }

  fs::path dossier_;
  QSplitter separateur_;
  TQLbsSkinDirTreeView* arbre_ = new TQLbsSkinDirTreeView(&separateur_);
  TQLbsSkinFileListView* fichiers_ = new TQLbsSkinFileListView(&separateur_);
};

TEST_F(ChoixFichiers, TheTreeOpensBranchByBranchAndTheListFollowsIt) {
  ASSERT_TRUE(arbre_->ChoisirDossier(Chemin()));
  EXPECT_EQ(arbre_->Dossier(), Chemin());
  // Its folders sorted without regard to case, hidden ones left out.
  EXPECT_EQ(Enfants(""), (std::vector<QString>{"a", "B", "c"}));
  EXPECT_FALSE(arbre_->Noeud(Chemin())->isExpanded());
  CliquerNoeud("", true);
  EXPECT_TRUE(arbre_->Noeud(Chemin())->isExpanded());
  // An opened branch reads its folders one level ahead, so that "a" shows
  // its expand button.
  EXPECT_EQ(Enfants("a"), (std::vector<QString>{"sous"}));
  EXPECT_TRUE(Enfants("B").empty());
  // Opening the branch changes no folder; a click on a name does.
  EXPECT_EQ(fichiers_->Dossier(), Chemin());
  EXPECT_EQ(fichiers_->NombreFichiers(), 0);
  CliquerNoeud("a", false);
  EXPECT_EQ(arbre_->Dossier(), Chemin("a"));
  // The files of the mask, any case, hidden ones aside, sorted by name.
  EXPECT_EQ(Noms(), (std::vector<QString>{"deux.ZIP", "trois.VLT", "Un.vlt"}));
  // The keyboard walks the tree too: down to "B", whose list is empty.
  QTest::keyClick(arbre_->Arbre(), Qt::Key_Down);
  EXPECT_EQ(fichiers_->Dossier(), Chemin("B"));
  EXPECT_EQ(fichiers_->NombreFichiers(), 0);
  // A hidden folder named is shown for it, and a file is no folder.
  EXPECT_TRUE(arbre_->ChoisirDossier(Chemin("a/.cache/profond")));
  EXPECT_EQ(arbre_->Dossier(), Chemin("a/.cache/profond"));
  EXPECT_EQ(Enfants("a"), (std::vector<QString>{"sous", ".cache"}));
  EXPECT_FALSE(arbre_->ChoisirDossier(Chemin("a/Un.vlt")));
  EXPECT_EQ(arbre_->Dossier(), Chemin("a/.cache/profond"));
  vt::essai::GarderCapture(separateur_.grab(), "shots-G/choix-fichiers-arbre.png");
}

TEST_F(ChoixFichiers, SeveralFilesChosenAndKeptWhenTheFolderChanges) {
  ASSERT_TRUE(arbre_->ChoisirDossier(Chemin("a")));
  ASSERT_EQ(fichiers_->NombreFichiers(), 3);
  EXPECT_TRUE(fichiers_->FichiersSelectionnes().empty());
  // A click chooses one file, Control adds one, a click alone starts again.
  CliquerLigne(3, Qt::NoModifier);
  CliquerLigne(1, Qt::ControlModifier);
  const std::string a = Chemin("a").toStdString();
  EXPECT_EQ(fichiers_->FichiersSelectionnes(), (std::vector<std::string>{a + "/deux.ZIP", a + "/Un.vlt"}));
  CliquerLigne(2, Qt::NoModifier);
  EXPECT_EQ(fichiers_->FichiersSelectionnes(), (std::vector<std::string>{a + "/trois.VLT"}));
  CliquerLigne(1, Qt::ControlModifier);
  // A base added to the folder shows in its place; the files chosen stay so.
  Ecrire("a/Avant.vlt", "x");
  VT_ATTENDRE_EGAL(fichiers_->NombreFichiers(), 4, 5000);
  EXPECT_EQ(fichiers_->NomFichier(1), "Avant.vlt");
  EXPECT_EQ(fichiers_->FichiersSelectionnes(), (std::vector<std::string>{a + "/deux.ZIP", a + "/trois.VLT"}));
  vt::essai::GarderCapture(separateur_.grab(), "shots-G/choix-fichiers-liste.png");
  // A file chosen that goes is no longer chosen.
  fs::remove(dossier_ / "a/deux.ZIP");
  VT_ATTENDRE_EGAL(fichiers_->NombreFichiers(), 3, 5000);
  EXPECT_EQ(fichiers_->FichiersSelectionnes(), (std::vector<std::string>{a + "/trois.VLT"}));
  // Another folder empties the choice.
  ASSERT_TRUE(arbre_->ChoisirDossier(Chemin("c")));
  EXPECT_TRUE(fichiers_->FichiersSelectionnes().empty());
}

}  // namespace
}  // namespace vt
