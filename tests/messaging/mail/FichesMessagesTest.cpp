#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/fiche/Rubriques.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/mail/FicheEnvoiCourrierAssistance.h"
#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class FichesMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/vt_fiches_XXXXXX";
    dossier_ = mkdtemp(modele);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dossier_.string()));
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(titre + " | " + texte);
      return 1;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    std::error_code e;
    fs::remove_all(dossier_, e);
  }
  template <class T>
  T* Controle(QWidget& fiche, const char* nom) {
    T* c = fiche.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  void Sauver(QWidget& fiche, const char* nom) {
    vt::essai::GarderCapture(fiche.grab(), nom);
  }
  fs::path dossier_;
  std::vector<std::string> messages_;
  TBoiteDeDialogue ancienne_;
};

TEST_F(FichesMessages, DemandeDAssistance) {
  TCourrierAssistance courrier;
  courrier.NomEtablissement = "Lycée Jean Moulin";
  TFicheEnvoiCourrierAssistance fiche;
  fiche.PreparerFiche(&courrier, false);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  auto* envoyer = Controle<TQLbsSkinButton>(fiche, "BtnValider");
  auto* telephone = Controle<TQLbsSkinEdit>(fiche, "EditTelephone");
  auto* fichier = Controle<TQLbsSkinEdit>(fiche, "EditNomFichier");
  auto* avecBase = Controle<QCheckBox>(fiche, "CBAvecBase");
  EXPECT_EQ(Controle<TQLbsSkinEdit>(fiche, "EditNomEtablissement")->text(), "Lycée Jean Moulin");
  EXPECT_FALSE(avecBase->isEnabled());

  QTest::mouseClick(envoyer, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_.back(), "Envoi impossible ! | Un des champs obligatoires n'est pas rempli.");
  EXPECT_EQ(fiche.result(), 0);

  QTest::keyClicks(Controle<QPlainTextEdit>(fiche, "MemoDescription"), "La grille est vide.");
  QTest::keyClicks(Controle<TQLbsSkinEdit>(fiche, "EditNomExpediteur"), "Elise Durand");
  QTest::keyClicks(telephone, "01 23 45 67 89");
  QTest::keyClick(telephone, Qt::Key_Return);
  EXPECT_EQ(courrier.Telephone, "0123456789");
  EXPECT_EQ(telephone->text(), "01 23 45 67 89 ");
  EXPECT_EQ(courrier.Description, "La grille est vide.");

  // A missing base is refused where it is typed.
  QTest::keyClicks(fichier, "/nulle/part/base.vlt");
  fichier->setFocus();
  QTest::keyClick(fichier, Qt::Key_Return);
  EXPECT_EQ(messages_.back(), "Base de données inexistante ! | Vérifier le nom et le chemin d'accès de la base.");
  EXPECT_FALSE(avecBase->isEnabled());
  EXPECT_TRUE(courrier.NomFichierBase.empty());

  const fs::path base = dossier_ / "Emploi.vlt";
  std::ofstream(base) << "base";
  fichier->setText(QString::fromStdString(base.string()));
  QTest::keyClick(fichier, Qt::Key_Return);
  EXPECT_TRUE(avecBase->isEnabled());
  EXPECT_EQ(courrier.NomFichierBase, base.string());

  QTest::mouseClick(envoyer, Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "Envoi impossible ! | Un des champs obligatoires n'est pas rempli.");
  QTest::keyClicks(Controle<TQLbsSkinEdit>(fiche, "EditEmailDest"), "assistance@editeur.fr");
  Sauver(fiche, "vt_fiche_assistance.png");
  QTest::mouseClick(envoyer, Qt::LeftButton);
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  EXPECT_EQ(courrier.AdresseDestinataire, "assistance@editeur.fr");
}

TEST_F(FichesMessages, AlerteAuxSeulsEnseignants) {
  TFicheEnvoiMessAlerte fiche;
  fiche.GestionEtudiants = false;
  TRubrique enseignant(12, GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)));
  TRubrique classe(30, GenreVersCategorie(uint8_t(TypeGenreRessource::Classe)));
  fiche.AjouterDestinatairesDeRubrique(enseignant);
  fiche.AjouterDestinatairesDeRubrique(enseignant);
  fiche.AjouterDestinatairesDeRubrique(classe);
  EXPECT_EQ(fiche.Enseignants().Nombre(), 1);
  EXPECT_EQ(fiche.Etudiants().Nombre(), 0);
  EXPECT_TRUE(fiche.EstActivable());
  fiche.DefinirCours(4, {"Mathématiques", "DURAND Élise", "Salle B12"});
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_TRUE(Controle<TQLbsSkinButton>(fiche, "ButtonEnvoyerProfesseur")->isVisible());
  EXPECT_FALSE(Controle<TQLbsSkinButton>(fiche, "ButtonEnvoyerEleve")->isVisible());
  EXPECT_FALSE(Controle<TQLbsSkinButton>(fiche, "ButtonEnvoyerProfesseurEleve")->isVisible());

  // The summary typed into the subject: the details separated by blanks.
  auto* objet = Controle<TQLbsSkinEdit>(fiche, "EditObjet");
  auto* inserer = Controle<TQLbsSkinButton>(fiche, "ButtonInserer");
  EXPECT_FALSE(inserer->isEnabled());
  objet->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(inserer->isEnabled());
  fiche.Inserer(3);
  EXPECT_EQ(objet->text(), "Mathématiques DURAND Élise Salle B12 ");
  EXPECT_EQ(fiche.FormeGenerique("Cours de Mathématiques en Salle B12"), "Cours de <...> en <...>");

  // The same file chosen twice is attached once; a selection across two
  // entries removes both.
  std::vector<fs::path> fichiers = {dossier_ / "a.pdf", dossier_ / "b.pdf", dossier_ / "c.pdf"};
  for (const auto& f : fichiers) std::ofstream(f) << "x";
  fiche.AjouterPiecesJointes({QString::fromStdString(fichiers[0].string()), QString::fromStdString(fichiers[1].string())});
  fiche.AjouterPiecesJointes({QString::fromStdString(fichiers[0].string()), QString::fromStdString(fichiers[2].string())});
  auto* pieces = Controle<QLineEdit>(fiche, "MemoPieceJointe");
  EXPECT_EQ(pieces->text(), "a.pdf; b.pdf; c.pdf;");
  Sauver(fiche, "vt_fiche_alerte.png");
  pieces->setSelection(2, 6);  // from inside "a.pdf" into "b.pdf"
  pieces->setFocus();
  QTest::keyClick(pieces, Qt::Key_Delete);
  EXPECT_EQ(pieces->text(), "c.pdf;");
  ASSERT_EQ(fiche.PiecesJointes().size(), 1u);

  // Texts typed for this course come back on it, generic elsewhere.
  Controle<QPlainTextEdit>(fiche, "MemoCorpsMessage")->setPlainText("Le cours de Mathématiques est déplacé.");
  fiche.close();
  TFicheEnvoiMessAlerte autre;
  autre.AjouterDestinatairesDeRubrique(enseignant);
  autre.DefinirCours(5, {"Physique"});
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  EXPECT_EQ(Controle<QPlainTextEdit>(autre, "MemoCorpsMessage")->toPlainText(), "Le cours de <...> est déplacé.");
  autre.close();
  // A sheet of several courses (no one course): nothing to insert, even with
  // the subject's details.
  TFicheEnvoiMessAlerte plusieurs;
  plusieurs.AjouterDestinatairesDeRubrique(enseignant);
  plusieurs.DefinirCours(0, {"Physique"});
  plusieurs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plusieurs));
  Controle<TQLbsSkinEdit>(plusieurs, "EditObjet")->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(Controle<TQLbsSkinButton>(plusieurs, "ButtonInserer")->isEnabled());
  plusieurs.close();
  TFicheEnvoiMessAlerte meme;
  meme.AjouterDestinatairesDeRubrique(enseignant);
  meme.DefinirCours(4, {"Mathématiques"});
  meme.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&meme));
  EXPECT_EQ(Controle<QPlainTextEdit>(meme, "MemoCorpsMessage")->toPlainText(), "Le cours de Mathématiques est déplacé.");
}

}  // namespace
}  // namespace vt
