// The base set for the automatic SQL export (through the task settings'
// service), saved from the main menu: its script lands in the folder the
// settings name, and SQLite loads it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ExportSQLDuProgramme : public essai::SessionSurDisque {};

TEST_F(ExportSQLDuProgramme, EnregistrerEcritLeScript) {
  essai::Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(LancerSession(programme.application, Chemin("Base.vlt"), Crochets([](TPasswordDlgSkinee& d) {
                            QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                          })),
            -1);
  const std::string exports = Chemin("exports");
  std::filesystem::create_directory(exports);
  auto taches = ServiceDeListe<IServiceParametresTaches>(NetBaseApplication(0)->ListeProxiesServices());
  ASSERT_TRUE(taches);
  // The folder given without its final "/"; ".SQL" added to the name.
  taches->ModifierParametresExportAutoSQL(exports, true, FE_Enregistrement, 0, 0, FSSQL_Aucun, "Script");

  QAction* enregistrer = programme.application.EcranPrincipal()->menuBar()->findChild<QAction*>("CmdEnregistrer");
  ASSERT_NE(enregistrer, nullptr);
  SupBaseCourante()->MarquerModifie();
  enregistrer->trigger();
  const std::string script = exports + "/Script.SQL";
  ASSERT_TRUE(std::filesystem::exists(script));

  std::string sortie;
  const std::string commande = "sqlite3 " + Chemin("s.db") + " < " + script + " 2>&1";
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ::pclose(p);
  }
  // A fresh database has nothing to drop: those failures only.
  std::istringstream lignes(sortie);
  std::string ligne;
  while (std::getline(lignes, ligne))
    if (!ligne.empty()) {
      EXPECT_NE(ligne.find("no such table"), std::string::npos) << ligne;
    }
  // Kept beside the screen captures when asked, for a try in the program.
  if (const QString garde = vt::essai::CheminCapture("vt-base-export-sql.vlt"); !garde.isEmpty())
    std::filesystem::copy_file(Chemin("Base.vlt"), garde.toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
  programme.application.EcranPrincipal()->close();
}

}  // namespace
}  // namespace vt
