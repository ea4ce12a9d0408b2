// The destination folder of the published site: what a new root page does
// to the published pages (rename, copy proposed, nothing), and the dialog's choices over a temporary folder (a folder it made
// is removed only when left empty).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "base/parametres/ParametresConfiguration.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "publishing/rules/DossierSite.h"
#include "publishing/site/RepertoireDestination.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

void Ecrire(const QString& chemin, const QByteArray& contenu = "x") {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenu);
}

TEST(RepertoireDestination, WhatANewRootPageDoes) {
  QTemporaryDir d;
  const std::string a = (d.path() + "/site/index.htm").toStdString();
  Ecrire(d.path() + "/publie/_bandeau.js");
  struct Cas {
    const char* nom;
    bool existe;
    QString nouvelle;
    TypeChangementRacine attendu;
  };
  const Cas cas[] = {
      {"same folder, another name", true, d.path() + "/site/accueil.htm", TypeChangementRacine::Renommer},
      {"same folder, other case", true, d.path() + "/SITE/accueil.htm", TypeChangementRacine::Renommer},
      {"same file", true, d.path() + "/site/index.htm", TypeChangementRacine::Rien},
      {"a new folder", true, d.path() + "/neuf/index.htm", TypeChangementRacine::ProposerCopie},
      {"a folder holding a site", true, d.path() + "/publie/index.htm", TypeChangementRacine::Rien},
      {"no page yet", false, d.path() + "/neuf/index.htm", TypeChangementRacine::Rien},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChangementRacine(a, c.existe, c.nouvelle.toStdString()), c.attendu) << c.nom;

}

class FicheRepertoire : public ::testing::Test {
 protected:
  void SetUp() override { avant = TFicheRepertoireDestination::Dialogues(); }
  void TearDown() override { TFicheRepertoireDestination::Dialogues() = avant; }
  TFicheRepertoireDestination::TDialogues avant;
};

TEST_F(FicheRepertoire, ChoicesOverATemporaryFolder) {
  QTemporaryDir d;
  auto& dialogues = TFicheRepertoireDestination::Dialogues();
  std::string reponse;
  bool accepte = false, copie = false;
  int32_t questions = 0;
  std::vector<std::string> enregistrees;
  dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = reponse;
    return accepte;
  };
  dialogues.ConfirmerCopie = [&] {
    ++questions;
    return copie;
  };
  dialogues.EnregistrerRacine = [&](const std::string& r) {
    enregistrees.push_back(r);
    return std::string();
  };
  dialogues.EnregistrerSuivi = [](bool) {};

  // The folder does not exist: made to open the dialog in, removed on cancel.
  TNomFichierCompletHTML absent((d.path() + "/absent/index.htm").toStdString());
  {
    TFicheRepertoireDestination fiche(absent);
    fiche.show();
    EXPECT_FALSE(fiche.BtnModifier()->isEnabled()) << "not an administrator: nothing can change";
    EXPECT_FALSE(fiche.CheckBoxSuiviModification()->isEnabled());
    EXPECT_EQ(fiche.LabelRacine()->text(), "index.htm");
    fiche.Modifier();
    EXPECT_FALSE(QDir(d.path() + "/absent").exists());
    EXPECT_TRUE(enregistrees.empty());
    // Left with a file the user put there: kept.
    accepte = true;
    reponse = (d.path() + "/ailleurs/index.htm").toStdString();
    dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
      Ecrire(d.path() + "/absent/note.txt");
      choisi = reponse;
      return true;
    };
    fiche.Modifier();
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/absent/note.txt")) << "a folder is removed only when empty";
    ASSERT_EQ(enregistrees.size(), 1u);
    EXPECT_EQ(fiche.LabelRacine()->text(), "index.htm");
    EXPECT_EQ(QDir::fromNativeSeparators(fiche.EditPath()->text()), d.path() + "/ailleurs");
  }
  dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = reponse;
    return accepte;
  };

  // Same folder, another name: renamed in place, nothing copied.
  Ecrire(d.path() + "/site/index.htm", "racine");
  Ecrire(d.path() + "/site/_bandeau.js");
  TNomFichierCompletHTML site((d.path() + "/site/index.htm").toStdString());
  TFicheRepertoireDestination fiche(site);
  reponse = (d.path() + "/site/accueil.htm").toStdString();
  fiche.Modifier();
  EXPECT_TRUE(QFileInfo::exists(d.path() + "/site/accueil.htm"));
  EXPECT_FALSE(QFileInfo::exists(d.path() + "/site/index.htm"));
  EXPECT_EQ(questions, 0);

  // Another folder without a site: the copy is proposed, and made on yes.
  copie = true;
  reponse = (d.path() + "/nouveau/accueil.htm").toStdString();
  fiche.Modifier();
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(SiteExiste((d.path() + "/nouveau").toStdString()));
  EXPECT_TRUE(QFileInfo::exists(d.path() + "/nouveau/accueil.htm")) << "the root page under its new name";
  // A folder already holding a site: no question.
  reponse = (d.path() + "/site/accueil.htm").toStdString();
  fiche.Modifier();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(enregistrees.back(), reponse);
  fiche.resize(520, 200);
  vt::essai::GarderCapture(fiche.grab(), "veltaro-repertoire-destination.png");
}

// The base refuses the new root page: the page keeps its name on the disk,
// the dialog shows the old root, and the planner reads why.
TEST_F(FicheRepertoire, ARefusedRootLeavesEverythingAsItWas) {
  QTemporaryDir d;
  Ecrire(d.path() + "/site/index.htm", "racine");
  Ecrire(d.path() + "/site/_bandeau.js");
  auto& dialogues = TFicheRepertoireDestination::Dialogues();
  dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = (d.path() + "/site/accueil.htm").toStdString();
    return true;
  };
  dialogues.ConfirmerCopie = [] { return false; };
  dialogues.EnregistrerRacine = [](const std::string&) { return std::string("Base en lecture seule"); };
  std::vector<std::string> messages;
  const TBoiteDeDialogue boite = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        messages.push_back(texte);
        return int32_t(BD_ReponseOK);
      });
  TNomFichierCompletHTML site((d.path() + "/site/index.htm").toStdString());
  TFicheRepertoireDestination fiche(site);
  fiche.Modifier();
  InstallerBoiteDeDialogue(boite);
  EXPECT_TRUE(QFileInfo::exists(d.path() + "/site/index.htm"));
  EXPECT_FALSE(QFileInfo::exists(d.path() + "/site/accueil.htm"));
  EXPECT_EQ(fiche.LabelRacine()->text(), "index.htm");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Base en lecture seule");
}

}  // namespace
}  // namespace vt::essai
