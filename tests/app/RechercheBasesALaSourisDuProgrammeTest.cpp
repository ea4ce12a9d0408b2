// The search of base files as the planner runs it from the File menu: the
// walk from the start folder, a result selected, and the base opened by a
// double-click, which closes the form.

#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/FicheRechercheBases.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetBase.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt::essai {
namespace {

class RechercheBasesALaSouris : public SessionSurDisque {};

TEST_F(RechercheBasesALaSouris, UneBaseTrouveeSOuvreParUnDoubleClic) {
  std::filesystem::create_directories(Chemin("sous"));
  std::filesystem::copy_file(Chemin("Base.vlt"), Chemin("sous/Autre.vlt"));
  // The walk starts from the home folder: the test's own.
  const char* maison = std::getenv("HOME");
  const std::string ancienne = maison ? maison : "";
  ::setenv("HOME", Chemin("").c_str(), 1);
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                  TObject*, uint32_t boutons, uint8_t) {
    messages.push_back(texte);
    return (boutons & BD_Non) ? BD_ReponseNon : BD_ReponseOK;
  });
  bool cherche = false, ouvrable = false, ferme = true;
  int trouves = 0;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* fiche = qobject_cast<TFicheRechercherBase*>(QApplication::activeModalWidget());
    if (!fiche || !fiche->isVisible()) return;
    QApplication::setActiveWindow(fiche);
    if (!cherche) {
      EXPECT_FALSE(fiche->OuvrirFichier()->isEnabled()) << "nothing selected yet";
      cherche = true;
      QTest::mouseClick(fiche->Rechercher(), Qt::LeftButton);
      return;
    }
    TQLbsSkinListView* liste = fiche->ListeRecherche();
    auto* modele = liste->model();
    trouves = modele->rowCount();
    for (int i = 0; i < modele->rowCount(); ++i) {
      if (modele->index(i, 0).data().toString() != "Autre.vlt") continue;
      const QPoint point = liste->visualRect(modele->index(i, 0)).center();
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
      ouvrable = ouvrable || fiche->OuvrirFichier()->isEnabled();
      // At each turn until the form closes (a slow run may miss one).
      QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
      return;
    }
    ferme = false;
    QTest::mouseClick(fiche->Annuler(), Qt::LeftButton);
  });
  pilote.start(30);
  Choisir(ecran, "CmdRechercherBase");
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 10000);
  pilote.stop();
  ::setenv("HOME", ancienne.c_str(), 1);
  EXPECT_TRUE(cherche);
  EXPECT_GE(trouves, 2) << "the open base and its copy";
  EXPECT_TRUE(ouvrable) << "a selected base may be opened";
  EXPECT_TRUE(ferme) << "the copy was not among the results";
  ASSERT_NE(BaseCourante(), nullptr);
  EXPECT_EQ(std::filesystem::path(BaseCourante()->NomFichier()), std::filesystem::path(Chemin("sous/Autre.vlt")));
  ecran = programme.application.EcranPrincipal();
  if (ecran) ecran->close();
}

}  // namespace
}  // namespace vt::essai
