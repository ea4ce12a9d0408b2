// The automatic teacher import set from the Fichier menu with the mouse: a
// file of three teachers chosen, the import activated on saving; the base
// saved, the teachers are there, the one with a bad e-mail without it. An
// empty, a binary and a partly refused file: each save's failure is one
// line of the main window's status bar, read as it was written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/EchecsEchanges.h"
#include "base/product/SupNetBase.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/import/rules/RapportImport.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {
namespace {

class ImportAutomatiqueDuProgramme : public essai::SessionSurDisque {};

template <class F>
bool Attendre(F condition, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QTest::qWait(20);
  return condition();
}

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2)); }

TEST_F(ImportAutomatiqueDuProgramme, ReglerPuisEnregistrer) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const std::string fichier = Chemin("profs.txt");
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "M.\tDUR\tDurand\t\tJean\t\t\t\t\tjean@ecole.fr\t\t\t\t\t\t\t\tID-DUR\n"
      << "Mme\tMAR\tMartin\t\tLea\t\t\t\t\tlea.ecole\t\t\t\t\t\t\t\tID-MAR\n"
      << "M.\tPET\tPetit\t\tLuc\t\t\t\t\tluc@ecole.fr\t\t\t\t\t\t\t\tID-PET\n";
  }
  const char* captures = std::getenv("VT_CAPTURES");
  const QString dossierCaptures = captures && *captures ? captures : QString::fromStdString(Chemin(""));
  auto& dialogues = TFicheImportAutomatique::Dialogues();
  const auto choisir = dialogues.ChoisirFichier;
  dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = fichier;
    return true;
  };
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheImportAutomatique*>(w);
    ASSERT_NE(f, nullptr);
    Cliquer(f->findChild<TQLFlatBoutonImage*>("ParcourirChemin"));
    Cliquer(f->Declenchement->CheckBoxActiver);
    Cliquer(f->Declenchement->RadioSave);
    f->grab().save(dossierCaptures + "/programme-import-automatique.png");
    Cliquer(f->BtnValider);
  }});
  Choisir(ecran, "CmdImportASCIIAuto");
  EXPECT_TRUE(Attendre([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }));
  dialogues.ChoisirFichier = choisir;

  SupBaseCourante()->MarquerModifie();
  Choisir(ecran, "CmdEnregistrer");
  ASSERT_TRUE(Attendre([] { return ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-PET"); }));
  ASSERT_TRUE(ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-MAR"));
  EXPECT_EQ(XiRessource->nom.Texte(), "Martin");
  EXPECT_EQ(XiRessource->email.Texte(), "");
  ASSERT_TRUE(ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-DUR"));
  EXPECT_EQ(XiRessource->email.Texte(), "jean@ecole.fr");
  ecran->close();
}

// The import runs unattended: what it refused reaches the planner on the
// status bar, the whole failure on one line (a failure told on several
// lines, the refused lines under their count, once came apart into pieces
// shown last first), and his click takes it away.
TEST_F(ImportAutomatiqueDuProgramme, FichiersHostilesALEnregistrement) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const char* captures = std::getenv("VT_CAPTURES");
  const std::string dossierCaptures = captures && *captures ? captures : Chemin("");
  struct Cas {
    const char* nom;
    std::string contenu;
    std::vector<std::string> dansLaLigne;
  };
  const Cas cas[] = {
      {"vide.txt", "", {"vide.txt"}},
      {"binaire.txt", std::string("PK\x03\x04\0\0\x14\0\xFF\xFE\x01\x02", 12), {"binaire.txt"}},
      {"partiel.txt",
       "M.\tDUR\tDurand\t\tJean\n"
       "Mme\t\t\t\t\t\t\t\t\tx@ecole.fr\n"
       "M.\tPET\tPetit\t\tLuc\n",
       {"1 ligne", " - " + EcrImportLigneNumero.Texte() + " 2 : " + EcrImportNomRessourceIdentVide.Texte()}},
  };
  auto& dialogues = TFicheImportAutomatique::Dialogues();
  const auto choisir = dialogues.ChoisirFichier;
  const auto signaler = dialogues.Signaler;
  // The settings window's own word on the file is not what is tried here.
  dialogues.Signaler = [](const std::string&, const std::string&) {};
  for (const Cas& c : cas) {
    const std::string fichier = Chemin(c.nom);
    std::ofstream(fichier, std::ios::binary) << c.contenu;
    dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
      choisi = fichier;
      return true;
    };
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheImportAutomatique*>(w);
      ASSERT_NE(f, nullptr);
      Cliquer(f->findChild<TQLFlatBoutonImage*>("ParcourirChemin"));
      if (!f->Declenchement->CheckBoxActiver->isChecked()) Cliquer(f->Declenchement->CheckBoxActiver);
      Cliquer(f->Declenchement->RadioSave);
      Cliquer(f->BtnValider);
    }});
    Choisir(ecran, "CmdImportASCIIAuto");
    ASSERT_TRUE(Attendre([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); })) << c.nom;

    SupBaseCourante()->MarquerModifie();
    Choisir(ecran, "CmdEnregistrer");
    QStatusBar* barre = ecran->findChild<QStatusBar*>();
    ASSERT_TRUE(Attendre([&] { return barre && barre->isVisible(); })) << c.nom;
    auto* ligne = barre->findChild<QPushButton*>("EchecsEchanges");
    ASSERT_NE(ligne, nullptr) << c.nom;
    const std::string texte = ligne->text().toStdString();
    EXPECT_EQ(texte.rfind(ImportAuto_RS_Echange.Texte() + " : ", 0), 0u) << c.nom << ": " << texte;
    for (const std::string& attendu : c.dansLaLigne) EXPECT_NE(texte.find(attendu), std::string::npos) << c.nom << ": " << texte;
    EXPECT_EQ(texte.find('\n'), std::string::npos) << texte;
    EXPECT_EQ(EchecsEchangesNonVus().size(), 1u) << c.nom;
    ecran->grab().save(QString::fromStdString(dossierCaptures + "/programme-import-automatique-" + c.nom + ".png"));
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(10, ligne->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(EchecsEchangesNonVus().empty()) << c.nom;
  }
  dialogues.ChoisirFichier = choisir;
  dialogues.Signaler = signaler;
  // The partly refused file's other lines are imported.
  EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "Durand", "Jean"));
  EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "Petit", "Luc"));
  ecran->close();
}

}  // namespace
}  // namespace vt
