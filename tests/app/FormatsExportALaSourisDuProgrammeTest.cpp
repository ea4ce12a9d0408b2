// The export screen of the Fichier menu keeps its format in a file: a
// format that cannot be written (its folder gone) is said, whether it was
// saved with the format's button or on closing, and the screen keeps it as
// still to save: the former name shown, the button still offered. The
// import screen, opened and left between two exports, leaves the export's
// columns as they were. A file that is no format is refused by both.
#include "tests/AttenteQt.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QApplication>
#include <QFileDialog>
#include <fstream>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <filesystem>

#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/export/FicheExport.h"
#include "exchange/export/ListeChamps.h"
#include "exchange/import/FicheImport.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt::essai {
namespace {

class FormatsExportALaSouris : public ListeProfesseurs {};

TEST_F(FormatsExportALaSouris, UnFormatQuiNePeutEtreEcritEstDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  // The format last used lay in a folder since removed.
  const std::string ancien = dossier / "parti/Ancien.FEX";
  const std::string nouveau = dossier / "parti/Nouveau.FEX";
  TRegistre().EcrireChaine("Session", "Format Export", ancien);
  std::string libelle;
  bool enregistrerOffert = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    ASSERT_NE(f, nullptr);
    // The file dialogue answered with the name the planner types.
    f->DemanderFichierFormat = [&](bool, const std::string&) { return nouveau; };
    for (const char* nom : {"RBExportTexteAvecSeparateur", "RBSeparateurPointVirgule", "BtnSaveFormat"}) {
      auto* b = f->findChild<QAbstractButton*>(nom);
      ASSERT_NE(b, nullptr) << nom;
      ASSERT_TRUE(b->isEnabled()) << nom;
      // A button that opens a message is pressed with the space bar: a
      // mouse click's release would still be under way while it waits.
      if (b->objectName() == "BtnSaveFormat") QTest::keyClick(b, Qt::Key_Space);
      else QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    libelle = f->findChild<QLabel*>("LabelNomFichierFormat")->text().toStdString();
    enregistrerOffert = f->findChild<QAbstractButton*>("BtnSaveFormat")->isEnabled();
    // Closing asks to save the format still modified; the fixture says yes.
    auto* fermer = f->findChild<QAbstractButton*>("ButtonFermer");
    QTest::keyClick(fermer, Qt::Key_Space);
  }});
  Choisir(ecran_, "CmdExportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  auto echec = [](const std::string& nom) {
    std::string texte = TraduireCle("EcrExportFormatNonEnregistre");
    return texte.replace(texte.find("%s"), 2, nom);
  };
  ASSERT_EQ(messages.size(), 3u) << tout;
  EXPECT_EQ(messages[0], echec(nouveau));
  EXPECT_EQ(messages[1], TexteEcranExportEnregistrerFormat.Texte());
  EXPECT_EQ(messages[2], echec(ancien));
  EXPECT_EQ(libelle, "Ancien");
  EXPECT_TRUE(enregistrerOffert);
  EXPECT_EQ(TRegistre().LireChaine("Session", "Format Export"), ancien);
  EXPECT_FALSE(std::filesystem::exists(nouveau));
  ecran_->close();
}

TEST_F(FormatsExportALaSouris, LImportLaisseLesColonnesDeLExport) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The columns the export screen offers to write, read as it opens; it is
  // left with its button, nothing changed.
  auto colonnesExportees = [&](int32_t& nombre) {
    nombre = -1;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheExport*>(w);
      ASSERT_NE(f, nullptr);
      nombre = f->findChild<TListeChamps*>("ListChampsAExporter")->Nombre();
      QTest::keyClick(f->findChild<QAbstractButton*>("ButtonFermer"), Qt::Key_Space);
    }});
    Choisir(ecran_, "CmdExportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  };
  // The teaching services' rows, which the export writes from their display.
  ASSERT_TRUE(CliquerAffichage("SERVICE"));
  int32_t avant = 0, apres = 0;
  colonnesExportees(avant);
  ASSERT_GT(avant, 0);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "enseignants.txt";
  std::ofstream(fichier) << "M.\tDUR\tDurand\n";
  TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* d = qobject_cast<QFileDialog*>(w);
                          ASSERT_NE(d, nullptr);
                          QTest::keyClick(d, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                          ASSERT_NE(qobject_cast<TFicheImport*>(w), nullptr);
                          QTest::keyClick(w, Qt::Key_Escape);
                        }});
  Choisir(ecran_, "CmdImportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  colonnesExportees(apres);
  EXPECT_EQ(apres, avant);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A note picked in place of a format, on either screen, is refused with the
// reason and the format in use stays: its name shown and kept for the next
// session.
TEST_F(FormatsExportALaSouris, UnFichierQuiNEstPasUnFormatEstRefuse) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  const std::string note = dossier / "Note.FEX";
  std::ofstream(note) << "Penser aux salles du lundi.\n";
  const std::string noteImport = dossier / "Note.FIM";
  std::filesystem::copy_file(note, noteImport);
  auto refus = [](const std::string& nom) {
    std::string texte = TraduireCle("EcrFormatEchangeIllisible");
    return texte.replace(texte.find("%s"), 2, nom);
  };

  const std::string formatExport = dossier / "Courant.FEX";
  TRegistre().EcrireChaine("Session", "Format Export", formatExport);
  std::string libelle;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheExport*>(w);
      ASSERT_NE(f, nullptr);
      f->DemanderFichierFormat = [&](bool, const std::string&) { return note; };
      QTest::keyClick(f->findChild<QAbstractButton*>("BtnLoadFormat"), Qt::Key_Space);
      VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
      libelle = f->findChild<QLabel*>("LabelNomFichierFormat")->text().toStdString();
      QTest::keyClick(f->findChild<QAbstractButton*>("ButtonFermer"), Qt::Key_Space);
    }});
    Choisir(ecran_, "CmdExportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], refus(note));
  EXPECT_EQ(libelle, "Courant");
  EXPECT_EQ(TRegistre().LireChaine("Session", "Format Export"), formatExport);

  messages.clear();
  const std::string fichier = dossier / "enseignants.txt";
  std::ofstream(fichier) << "M.\tDUR\tDurand\n";
  const std::string formatImport = dossier / "Courant.FIM";
  TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
  TRegistre().EcrireChaine("Session", "Format Import", formatImport);
  libelle.clear();
  {
    TRepondeur repondeur({[&](QWidget* w) {
                            ASSERT_NE(qobject_cast<QFileDialog*>(w), nullptr);
                            QTest::keyClick(w, Qt::Key_Return);
                          },
                          [&](QWidget* w) {
                            ASSERT_NE(qobject_cast<TFicheImport*>(w), nullptr);
                            // The format's file dialogue opens from the button's
                            // click, after this answer, as the planner's would.
                            QPointer<QAbstractButton> b = w->findChild<QAbstractButton*>("BtnLoadFormat");
                            ASSERT_NE(b, nullptr);
                            QTimer::singleShot(0, b, [b] { b->click(); });
                          },
                          [&](QWidget* w) {
                            auto* d = qobject_cast<QFileDialog*>(w);
                            ASSERT_NE(d, nullptr);
                            // The name typed, with no file of the lists selected.
                            for (auto* vue : d->findChildren<QAbstractItemView*>())
                              if (vue->selectionModel()) vue->selectionModel()->clearSelection();
                            auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
                            ASSERT_NE(nom, nullptr);
                            nom->setText(QString::fromStdString(noteImport));
                            static_cast<QDialog*>(d)->accept();
                          },
                          [&](QWidget* w) {
                            ASSERT_NE(qobject_cast<TFicheImport*>(w), nullptr);
                            libelle = w->findChild<QLabel*>("LabelNomFormat")->text().toStdString();
                            QTest::keyClick(w, Qt::Key_Escape);
                          }});
    Choisir(ecran_, "CmdImportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], refus(noteImport));
  EXPECT_EQ(libelle, "Courant");
  EXPECT_EQ(TRegistre().LireChaine("Session", "Format Import"), formatImport);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
