// The attached documents window driven offscreen with fake service calls:
// ticks, a new document refused past the size limit and accepted at it,
// renaming, retrieval opening only the folder chosen, and consultation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

#include "foundation/services/BoiteDeDialogue.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/documents/FenetreDocumentsJoints.h"
#include "screens/selection/Confirmation.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "tests/AttenteQt.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Drives the attached documents window through calls and simulated mouse and keyboard input, with
// its reads and actions replaced by callbacks over this fixture. Port feeds the list from
// documents and attaches; Actions writes each tick, creation and rename into appels, which the
// tests compare. A tick really changes attaches, but a creation or a rename leaves documents as it
// was, so the list keeps its two rows and their names through a test. Message boxes are answered
// yes and their texts kept in messages. The last test uses the program's own actions instead, to
// check the choice between document and folder.
class FenetreDocuments : public ::testing::Test {
 protected:
  std::map<uint32_t, TypeAffichageDocumentJoint> documents{
      {10, {0, 10, "plan.pdf", "C:\\Cours\\plan.pdf", 7, false, 20480}},
      {11, {0, 11, "exercices.odt", "", 7, false, 1023}}};
  std::set<uint32_t> attaches{11};
  std::vector<std::string> appels, messages;
  std::string aChoisir, ouvert;
  QTemporaryDir dossier;

  void SetUp() override {
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOui;
    });
  }
  void TearDown() override { InstallerBoiteDeDialogue({}); }

  TypePortDocumentsJoints Port() {
    TypePortDocumentsJoints p;
    p.ProfesseurDuContenu = [](uint32_t) { return 7u; };
    // The map gives 10 then 11, so the order seen in the list, exercices.odt before plan.pdf,
    // comes from the sort by name and not from here.
    p.DocumentsDuProfesseur = [this](uint32_t) {
      std::vector<uint32_t> d;
      for (auto& [n, l] : documents) d.push_back(n);
      return d;
    };
    p.LireDocument = [this](uint32_t d, TypeAffichageDocumentJoint& l) {
      // The copied row has its attache field false, even for document 11. The tick the window
      // shows for it therefore comes from the Attache callback.
      l = documents.at(d);
      return true;
    };
    p.Attache = [this](uint32_t d, uint32_t) { return attaches.count(d) > 0; };
    return p;
  }
  TypeActionsDocumentsJoints Actions() {
    TypeActionsDocumentsJoints a;
    a.Attacher = [this](uint32_t d, uint32_t, bool oui) {
      appels.push_back((oui ? "attacher " : "enlever ") + std::to_string(d));
      if (oui) attaches.insert(d); else attaches.erase(d);
      return true;
    };
    // Keeps the number of bytes received rather than the bytes, which is enough to tell a file of
    // exactly the size limit from another.
    a.Creer = [this](uint32_t p, const std::string& nom, const std::string&, const std::string& octets, uint32_t c) {
      appels.push_back("creer " + std::to_string(p) + " " + nom + " " + std::to_string(octets.size()) + " " +
                       std::to_string(c));
      return true;
    };
    a.Renommer = [this](uint32_t d, const std::string& nom) {
      appels.push_back("renommer " + std::to_string(d) + " " + nom);
      return true;
    };
    a.Recuperer = [](uint32_t, std::string& octets) {
      octets = "contenu";
      return true;
    };
    // Makes plan.pdf the one name already taken, so choosing a file of that name must end in a
    // message and no creation.
    a.Existe = [](uint32_t, const std::string& nom) { return nom == "plan.pdf"; };
    a.ChoisirFichier = [this](const std::string&) { return aChoisir; };
    // Accepts the proposed name inside the temporary folder, so retrieving plan.pdf writes to the
    // path where Fichier puts a file of that name.
    a.ChoisirCible = [this](const std::string& nom) { return dossier.filePath(QString::fromStdString(nom)).toStdString(); };
    a.OuvrirLeDocument = [] { return false; };
    a.Ouvrir = [this](const std::string& chemin) { ouvert = chemin; };
    return a;
  }
  std::string Fichier(const char* nom, qint64 taille) {
    QFile f(dossier.filePath(nom));
    // The helper returns a value, and gtest's ASSERT macros can stand only in a void function,
    // hence EXPECT here. Resizing sets the length directly, with no content to prepare.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(taille));
    return f.fileName().toStdString();
  }
};

TEST_F(FenetreDocuments, CochesNouveauRenommageEtRecuperation) {
  TFicheSelectionDocumentJoint f(7, {3}, false, Port(), Actions());
  f.show();
  TKvdStringList* l = f.Liste()->Liste();
  ASSERT_EQ(l->FixedRows(), 2) << "the titles, then the creation row";
  ASSERT_EQ(l->RowCount() - l->FixedRows(), 2);  // by name
  EXPECT_EQ(f.TexteCellule(0, 1), "exercices.odt");
  EXPECT_EQ(f.TexteCellule(0, 2), "0 Ko");
  EXPECT_TRUE(f.Lignes()[0].attache);
  EXPECT_FALSE(f.Liste()->EstColonneVisible("ProfPJ"));
  // A cell's hint names its column and gives its text.
  QString colonne;
  int32_t largeur = 0;
  ASSERT_TRUE(f.Liste()->SurAccederHint);
  // The hint takes the column first and counts both from 1, while TexteCellule takes the row first
  // and counts from 0. Hint (3, 1) and TexteCellule(0, 2) are thus the same cell, "0 Ko".
  EXPECT_EQ(f.Liste()->SurAccederHint(f.Liste(), 2, 2, colonne, largeur).toStdString(), "plan.pdf");
  EXPECT_EQ(colonne.toStdString(), "NomPJ");
  EXPECT_EQ(f.Liste()->SurAccederHint(f.Liste(), 3, 1, colonne, largeur).toStdString(), "0 Ko");
  EXPECT_EQ(colonne.toStdString(), "TaillePJ");
  EXPECT_TRUE(f.Liste()->SurAccederHint(f.Liste(), 1, 1, colonne, largeur).isEmpty()) << "the tick has no text";
  QApplication::processEvents();
  vt::essai::GarderCapture(f.grab(), "shots-p/documents_joints.png");

  // A click on each tick: the first detached, the second attached.
  for (int ligne : {0, 1})
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() + ligne).center());
  // Row 0 is document 11, attached at the start, so its click detaches; row 1 is document 10, so
  // its click attaches.
  VT_ATTENDRE_EGAL(appels, (std::vector<std::string>{"enlever 11", "attacher 10"}), 5000);

  aChoisir = Fichier("grand.bin", TailleMaximaleDocument + 1);
  // The creation row's name clicked: the file chosen, refused past the limit.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, l->FixedRows() - 1).center());
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  EXPECT_EQ(appels.size(), 2u);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("10"), std::string::npos);
  aChoisir = Fichier("juste.bin", TailleMaximaleDocument);
  f.Cliquer(0, 1);
  EXPECT_EQ(appels.back(), "creer 7 juste.bin 10000000 3");
  // This file serves twice: its name is refused here, and it stays on disk as the existing target
  // of the retrieval further down.
  aChoisir = Fichier("plan.pdf", 10);
  f.Cliquer(0, 1);
  EXPECT_EQ(appels.back(), "creer 7 juste.bin 10000000 3");  // a name the owner already has
  EXPECT_EQ(messages.back(), EcrSelectionDocumentJointDejaExistant.Texte());

  f.RenommerLigne(1, "programme ");
  EXPECT_EQ(appels.back(), "renommer 10 programme.pdf");
  const size_t avant = appels.size();
  f.RenommerLigne(1, "   ");
  // With its extension added back, "plan" gives plan.pdf, the name still listed because the rename
  // recorded above did not change documents. Nothing differs, so no call is made.
  f.RenommerLigne(1, "plan");
  EXPECT_EQ(appels.size(), avant);

  // A double click on a name: typed again in place, its extension kept.
  QTimer::singleShot(100, l, [l] {
    // The timer is armed before the double click and types into the editor that click opens. The
    // visibility test skips editors that exist as children but are hidden.
    for (QLineEdit* e : l->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) {
        e->clear();
        QTest::keyClicks(e, "cours");
        QTest::keyClick(e, Qt::Key_Return);
      }
  });
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, l->FixedRows()).center());
  VT_ATTENDRE_EGAL(appels.back(), std::string("renommer 11 cours.odt"), 5000);
  ASSERT_EQ(f.TexteCellule(1, 1), "plan.pdf");
  f.Liste()->CliquerLigne(2);  // plan.pdf, which exists in the target folder: the overwrite is asked
  EXPECT_TRUE(f.BoutonMAJ()->isEnabled());
  // Earlier refusals are dropped so that front() is the first message of the retrieval itself.
  messages.clear();
  QTest::mouseClick(f.BoutonRecuperer(), Qt::LeftButton);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.front().find("existe"), std::string::npos);
  QFile recupere(dossier.filePath("plan.pdf"));
  ASSERT_TRUE(recupere.open(QIODevice::ReadOnly));
  // The seven bytes retrieved replace a file of ten, so an exact match also shows that no tail of
  // the old content is left.
  EXPECT_EQ(recupere.readAll(), QByteArray("contenu"));
  EXPECT_EQ(ouvert, dossier.path().toStdString());  // the folder, as chosen
}

TEST_F(FenetreDocuments, ConsultationEtSansProprietaire) {
  TFicheSelectionDocumentJoint sans(0, {3, 4}, false, Port(), Actions());
  EXPECT_EQ(sans.Liste()->Liste()->FixedRows(), 1);  // no creation row
  // Contents 3 and 4 both lead to teacher 7's two documents, yet there are two rows and not four:
  // a document is listed once.
  EXPECT_EQ(sans.Liste()->Liste()->RowCount() - 1, 2);
  EXPECT_TRUE(sans.Liste()->EstColonneVisible("ProfPJ"));
  TFicheSelectionDocumentJoint c(7, {3}, true, Port(), Actions());
  c.show();
  ASSERT_EQ(c.Liste()->Liste()->FixedRows(), 1) << "in consultation, nothing is created";
  c.Liste()->CliquerLigne(1);
  EXPECT_FALSE(c.BoutonMAJ()->isEnabled());
  EXPECT_TRUE(c.BoutonRecuperer()->isEnabled());
  c.Cliquer(0, 0);
  c.RenommerLigne(0, "autre");
  // Neither the tick nor the rename reached a callback, because the window in consultation drops
  // both.
  EXPECT_TRUE(appels.empty());
}

// The retrieved document's message: two exclusive choices over OK, titled,
// the document chosen first; the folder when the planner picks it.
TEST(DocumentsRecuperes, OuvrirLeDocumentOuLeDossier) {
  std::vector<std::string> titres;
  int choix = 0;
  uint32_t boutons = 0;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject* controle,
          uint32_t b, uint8_t) {
        boutons = b;
        // The choices are reached from the control handed to the box, through its widget's parent.
        // If one of these casts fails, no title is stored and the count of three checked below is
        // wrong.
        auto* corps = dynamic_cast<TControleIncorpore*>(controle);
        auto* panel = corps && corps->widget ? qobject_cast<TFichePanelKVDMessage*>(corps->widget->parentWidget())
                                             : nullptr;
        if (panel) titres.push_back(panel->Titre()->text().toStdString());
        // With choix at 0 nothing is clicked, so the first call shows which choice is set by
        // default.
        if (panel && choix) QTest::mouseClick(panel->LibelleChoix(choix), Qt::LeftButton);
        return int32_t(1);  // its OK button
      });
  const TypeActionsDocumentsJoints a = ActionsDocumentsJointsDuProgramme();
  EXPECT_TRUE(a.OuvrirLeDocument()) << "the document by default";
  choix = 2;
  EXPECT_FALSE(a.OuvrirLeDocument()) << "the folder chosen";
  choix = 1;
  EXPECT_TRUE(a.OuvrirLeDocument());
  // The handler holds references to this test's locals, so it is replaced before the ASSERT that
  // could return early.
  InstallerBoiteDeDialogue(avant);
  ASSERT_EQ(titres.size(), 3u) << "shown each time, with its panel";
  EXPECT_EQ(titres[0], EcrSelectionDocumentMessageConfirmationTitre.Texte());
  EXPECT_EQ(boutons, uint32_t(BD_OK)) << "an information: its OK button alone";
}

}  // namespace
}  // namespace vt::essai
