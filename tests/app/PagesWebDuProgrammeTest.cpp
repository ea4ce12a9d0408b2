// The web commands in the running program: "Supervision des pages Web" and
// the destination folder reached from the main menu with the mouse, each
// screen looked at and closed, the destination folder typed into its field;
// "Création des pages Web" on a base without
// teachers tells the planner there is nothing to publish.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/PagesWeb.h"
#include "publishing/site/RepertoireDestination.h"
#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/Format.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/SaisieDossier.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class PagesWebDuProgramme : public essai::SessionSurDisque {};

TEST_F(PagesWebDuProgramme, SupervisionAndFolderFromTheMenu) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const std::string index = Chemin("site/index.htm");
  ServiceParametresConfiguration()->ModifierFichierRacineHTML(index);

  bool supervisee = false;
  std::string racine;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheHTML*>(w);
                          ASSERT_NE(fiche, nullptr);
                          supervisee = true;
                          EXPECT_TRUE(fiche->Lignes().empty());
                          vt::essai::GarderCapture(fiche->grab(), "programme-supervision-pages-web.png");
                          fiche->reject();
                        },
                        [&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheRepertoireDestination*>(w);
                          ASSERT_NE(fiche, nullptr);
                          EXPECT_EQ(QDir::fromNativeSeparators(fiche->EditPath()->text()).toStdString(),
                                    Chemin("site"));
                          vt::essai::GarderCapture(fiche->grab(), "programme-dossier-publication.png");
                          // A folder typed over the one shown, then Return: refused while it does
                          // not exist, with its name; taken once it does.
                          auto taper = [&](const std::string& dossier) {
                            fiche->EditPath()->setFocus();
                            QTest::keyClick(fiche->EditPath(), Qt::Key_A, Qt::ControlModifier);
                            QTest::keyClicks(fiche->EditPath(), QString::fromStdString(dossier));
                            QTest::keyClick(fiche->EditPath(), Qt::Key_Return);
                          };
                          messages.clear();
                          taper(Chemin("publie"));
                          EXPECT_EQ(messages, std::vector<std::string>{Format(SaisieDossierAbsent_S.Texte(),
                                                                              {Chemin("publie")})});
                          EXPECT_EQ(QDir::fromNativeSeparators(fiche->EditPath()->text()).toStdString(),
                                    Chemin("site"));
                          std::filesystem::create_directory(Chemin("publie"));
                          messages.clear();
                          taper(Chemin("publie"));
                          EXPECT_TRUE(messages.empty()) << messages.front();
                          racine = ParametresConfigurationDe(BaseCourante())->NomFichierCompletHTML().Nom;
                          fiche->reject();
                        }});
  Choisir(ecran, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(supervisee, 5000);
  // The supervision made the site folder.
  EXPECT_TRUE(std::filesystem::is_directory(Chemin("site")));
  Choisir(ecran, "CmdDossierPublication");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 5000);
  EXPECT_EQ(racine, Chemin("publie/index.htm")) << "the root page follows the folder typed";

  messages.clear();
  Choisir(ecran, "CmdCreationPagesWeb");
  VT_ATTENDRE_VRAI(!messages.empty(), 2000);
  EXPECT_EQ(messages.back(), ImpressionAucuneDonneeAImprimer.Texte());
  ecran->close();
}

}  // namespace
}  // namespace vt
