// The import screen reached from the Fichier menu with the mouse, on files
// that hold nothing to import: an empty file and a binary one. The planner
// is told what the file is, at the preview and again at "Importer", and is
// never asked for columns the file cannot have.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "exchange/import/FicheImport.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {
namespace {

class ImportFichierHostile : public essai::SessionSurDisque {};

TEST_F(ImportFichierHostile, LeFichierEstNommePourCeQuIlEst) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  struct Cas {
    const char* nom;
    std::string contenu;
    std::string message;
  };
  const Cas cas[] = {
      {"vide.txt", "", EcrImportFormatFichierVide.Texte()},
      {"binaire.txt", std::string("PK\x03\x04\0\0\x14\0", 8) + "\xFF\xFE\x01", EcrImportFormatFichierIllisible.Texte()},
  };
  for (const Cas& c : cas) {
    const std::string fichier = Chemin(c.nom);
    std::ofstream(fichier, std::ios::binary) << c.contenu;
    // The text up to the file's name, and the name.
    const std::string attendu = c.message.substr(0, c.message.find("%s"));
    messages.clear();
    TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
    size_t avantImporter = 0;
    TRepondeur repondeur({[&](QWidget* w) {
                            // The dialogue stands on the file last chosen; Return takes it.
                            auto* d = qobject_cast<QFileDialog*>(w);
                            ASSERT_NE(d, nullptr);
                            QTest::keyClick(d, Qt::Key_Return);
                          },
                          [&](QWidget* w) {
                            auto* f = qobject_cast<TFicheImport*>(w);
                            ASSERT_NE(f, nullptr);
                            avantImporter = messages.size();
                            auto* importer = f->findChild<QPushButton*>("BtnImporter");
                            QTest::mouseClick(importer, Qt::LeftButton, {}, importer->rect().center());
                            const char* captures = std::getenv("VT_CAPTURES");
                            f->grab().save(QString::fromStdString(
                                captures && *captures ? std::string(captures) + "/" + c.nom + ".png" : Chemin(std::string(c.nom) + ".png")));
                            auto* fermer = f->findChild<QPushButton*>("BtnFermer");
                            QTest::mouseClick(fermer, Qt::LeftButton, {}, fermer->rect().center());
                          }});
    Choisir(ecran, "CmdImportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
    // Told at the preview, and again at "Importer" in place of the columns.
    ASSERT_GE(messages.size(), 2u) << c.nom;
    EXPECT_EQ(messages[0].rfind(attendu, 0), 0u) << c.nom << ": " << messages[0];
    EXPECT_NE(messages[0].find(c.nom), std::string::npos) << messages[0];
    ASSERT_GT(messages.size(), avantImporter) << c.nom;
    EXPECT_EQ(messages.back(), messages[0]) << c.nom;
    for (const std::string& m : messages) EXPECT_EQ(m.find(EcrImportMessageBtnImporter1.Texte()), std::string::npos) << m;
  }
  ecran->close();
}

}  // namespace
}  // namespace vt
