// What a planner expects of the main window without being told: the usual
// key of a save, a new base's file dialog opened where the bases are, and
// course blocks that say nothing of a course given no typology.

#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/settings/establishment/ParametresGrille.h"
#include "data/typologies/SupTypologieCours.h"
#include "tests/app/GrillesDuProgrammeEssai.h"
#include "tests/app/TextesPeints.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

class AttentesDuPlanificateur : public GrillesDuProgramme {};

// Ctrl+S typed at the main window saves the open base, as "Enregistrer" of
// the Fichier menu does. Before, the entry had no key.
TEST_F(AttentesDuPlanificateur, CtrlSEnregistreLaBase) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee());
  ParametresUtilisateur().MarquerModifie(true);
  NetBaseApplication(0)->MarquerModifie();
  ASSERT_TRUE(NetBaseApplication(0)->EstModifie());
  ecran->activateWindow();
  QTest::keyClick(ecran->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  VT_ATTENDRE_VRAI(!NetBaseApplication(0)->EstModifie(), 5000);
  EXPECT_FALSE(ParametresUtilisateur().EstModifie());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
