// The automatic exchanges' failures as the planner meets them: the base
// saved from the Fichier menu with an automatic SQL script that cannot be
// written, the line the main window's status bar then shows (and the
// journal's event), the line gone at the planner's click; and a failure of
// a former run (at its close) shown when the program starts again.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/EchecsEchanges.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "exchange/sql/ExportSQL.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/JournalEvenements.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/legacy/Registre.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class EchecsEchangesDuProgramme : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    // The journal in the test's folder, its categories declared as the
    // program's start does.
    donnees_ = Chemin("donnees");
    std::filesystem::create_directory(donnees_);
    InstallerRepertoireDonneesUtilisateur([this] { return donnees_ + "/"; });
    DeclarerCategoriesJournal();
  }
  void TearDown() override {
    TSingletonJournalEvenements::Finaliser();
    InstallerRepertoireDonneesUtilisateur(nullptr);
    SessionSurDisque::TearDown();
  }
  static QPushButton* Ligne(TEcranPrincipal* ecran) {
    QStatusBar* barre = ecran->findChild<QStatusBar*>();
    if (!barre || !barre->isVisible()) return nullptr;
    return barre->findChild<QPushButton*>("EchecsEchanges");
  }
  void Capturer(TEcranPrincipal* ecran, const char* nom) {
    vt::essai::GarderCapture(ecran->grab(), nom);
  }
  std::string donnees_;
};

TEST_F(EchecsEchangesDuProgramme, UnScriptNonEcritALEnregistrementSAfficheJusquAuClicDuPlanificateur) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  EXPECT_EQ(Ligne(ecran), nullptr) << "nothing to tell: no status bar";
  const std::string exports = Chemin("exports");
  // A folder stands where the script goes: no file can take its name.
  std::filesystem::create_directories(exports + "/Script.SQL/occupe");
  auto taches = ServiceDeListe<IServiceParametresTaches>(NetBaseApplication(0)->ListeProxiesServices());
  ASSERT_TRUE(taches);
  taches->ModifierParametresExportAutoSQL(exports, true, FE_Enregistrement, 0, 0, FSSQL_Aucun, "Script");

  SupBaseCourante()->MarquerModifie();
  Choisir(ecran, "CmdEnregistrer");
  QApplication::processEvents();
  QPushButton* ligne = Ligne(ecran);
  ASSERT_NE(ligne, nullptr) << "the failure is not on the main window";
  const std::string texte = ligne->text().toStdString();
  EXPECT_EQ(texte.rfind(ExportSQL_RS_Echange.Texte() + " : ", 0), 0u) << texte;
  EXPECT_NE(texte.find(exports + "/Script.SQL"), std::string::npos) << texte;
  EXPECT_NE(texte.find(std::strerror(EISDIR)), std::string::npos) << texte;
  EXPECT_TRUE(messages.empty()) << messages.front();
  Capturer(ecran, "programme-echec-echange-automatique.png");
  std::ifstream f(donnees_ + "/JournalEvenements/Journal.log", std::ios::binary);
  const std::string journal(std::istreambuf_iterator<char>(f), {});
  EXPECT_NE(journal.find(exports + "/Script.SQL"), std::string::npos) << journal;
  EXPECT_EQ(EchecsEchangesNonVus().size(), 1u);

  // Seen: the planner's click takes the line away, and it is not kept.
  QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(10, ligne->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(Ligne(ecran), nullptr);
  EXPECT_TRUE(EchecsEchangesNonVus().empty());
  ecran->close();
}

// A failure the planner could not see (the program was closing) waits in
// his settings and is on the main window at the next start.
TEST_F(EchecsEchangesDuProgramme, UnEchecDUneFermetureSAfficheAuDemarrageSuivant) {
  const std::string echec = "Import automatique des enseignants : le fichier \"/partage/profs.txt\" n'a pas pu être lu.";
  TRegistre().EcrireChaine(CleEchecsEchanges, NomEchecsEchanges, echec);
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  QPushButton* ligne = Ligne(ecran);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->text().toStdString(), echec);
  ecran->close();
}

}  // namespace
}  // namespace vt
