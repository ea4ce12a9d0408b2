// The start of a session in-process, as the program runs it: over a base on
// disk and a users file of a folder of the test's own.

#include "tests/AttenteQt.h"
#include "app/Lancement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "base/creation/ParametrageCreation.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/TextesAdministration.h"
#include "tests/app/SessionEssai.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;
class Lancement : public essai::SessionSurDisque {
 protected:
  // The supervisor logs in with his empty password, as a planner types it,
  // and the session opens the test base.
  int32_t SessionDuSuperviseur(Programme& programme) {
    return LancerSession(programme.application, Chemin("Base.vlt"), Crochets([](TPasswordDlgSkinee& d) {
                           QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                           QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                         }));
  }
};

// The supervisor types his (empty) password: he is connected in modification,
// the main window shows and the base named opens with its tabs.
TEST_F(Lancement, ConnexionPuisBaseOuverte) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  std::string propose;
  const int32_t statut = LancerSession(programme.application, Chemin("Base.vlt"),
                                       Crochets([&](TPasswordDlgSkinee& d) {
                                         propose = d.EditLogin()->text().toStdString();
                                         QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                                         QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                                       }));
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(propose, "SPR");
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(UtilisateurConnecte());
  EXPECT_EQ(ModeConnexion(), MC_Modification);
  EXPECT_EQ(LoginCourant(), "SPR");
  // The users file was made in the user's configuration folder.
  EXPECT_TRUE(std::filesystem::exists(NomFichierUtilisateurs()));
  EXPECT_EQ(NomFichierUtilisateurs().rfind(dossier_, 0), 0u);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee && PortsGestionnaireFichier().BaseChargee());
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  EXPECT_TRUE(ecran->isVisible());
  EXPECT_TRUE(ecran->windowTitle().contains("Base.vlt"));
  QApplication::processEvents();
  EXPECT_EQ(ecran->ControleOnglets()->height(), 40);
  EXPECT_FALSE(ecran->ControleOnglets()->OngletsGraphiques().empty());
  vt::essai::GarderCapture(ecran->grab(), "vt-principal-apres-connexion.png");
  ecran->close();
}

// Enter in the code goes on to the password; Enter in the password logs in
// at once, without a second Enter on "Valider". A dialog still open after
// them is cancelled, so that the failure does not wait for ever.
TEST_F(Lancement, EntreeDansLeMotDePasseConnecte) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  bool surLeMotDePasse = false, ouverteApres = false;
  const int32_t statut = LancerSession(programme.application, Chemin("Base.vlt"),
                                       Crochets([&](TPasswordDlgSkinee& d) {
                                         QTest::keyClick(d.EditLogin(), Qt::Key_Return);
                                         surLeMotDePasse = QApplication::focusWidget() == d.EditMotDePasse();
                                         QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                                         ouverteApres = d.isVisible();
                                         if (ouverteApres) d.CancelBtn()->click();
                                       }));
  EXPECT_TRUE(surLeMotDePasse);
  EXPECT_FALSE(ouverteApres);
  EXPECT_EQ(statut, -1);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(UtilisateurConnecte());
  EXPECT_EQ(LoginCourant(), "SPR");
  programme.application.EcranPrincipal()->close();
}

// The supervisor reaches the users administration from the "User" menu,
// types his password again, and the window opens on the users list; its
// displays' picture buttons say what they show, and the profiles' one
// shows the profiles.
TEST_F(Lancement, AdministrationDesUtilisateursParLeMenu) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(SessionDuSuperviseur(programme), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  QAction* administration = ecran->menuBar()->findChild<QAction*>("CmdAdministrationUtilisateurs");
  ASSERT_NE(administration, nullptr);
  // The menu greys it for a user who is no administrator.
  for (QAction* menu : ecran->menuBar()->actions())
    if (menu->menu() && menu->menu()->actions().contains(administration)) emit menu->menu()->aboutToShow();
  EXPECT_TRUE(administration->isEnabled());
  bool confirme = false;
  std::string page, apres, bulles;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<TPasswordDlgSkinee*>(modale)) {
      confirme = d->LoginFige();
      QTest::keyClick(d->EditMotDePasse(), Qt::Key_Return);
      QTest::mouseClick(d->OKBtn(), Qt::LeftButton);
    } else if (auto* f = qobject_cast<TFicheAdministrationUtilisateurs*>(modale)) {
      pilote.stop();
      page = f->AffichageCourant() ? f->AffichageCourant()->Nom() : "";
      // The displays' buttons, once placed: each says what it shows; the
      // profiles' one, clicked, shows their page.
      if (QTest::qWaitFor([f] { return !PositionnementEnCours() && f->BoutonAffichage(PageAffectationUtilisateurs); }, 3000)) {
        for (const char* code : {PageListeUtilisateurs, PageProfilsUtilisateurs, PageAffectationUtilisateurs})
          bulles += f->BoutonAffichage(code)->toolTip().toStdString() + "|";
        TQLFlatBoutonImage* profils = f->BoutonAffichage(PageProfilsUtilisateurs);
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, profils->mapTo(f, profils->rect().center()));
        apres = f->AffichageCourant() ? f->AffichageCourant()->Nom() : "";
        (void)vt::essai::GarderCapture(f->grab(), "i156_administration_programme.png");
      }
      f->reject();
    }
  });
  pilote.start(20);
  Choisir(ecran, "CmdAdministrationUtilisateurs");
  pilote.stop();
  EXPECT_TRUE(confirme);
  EXPECT_EQ(page, PageListeUtilisateurs);
  EXPECT_EQ(apres, PageProfilsUtilisateurs);
  EXPECT_EQ(bulles, EslPrincipalAfficherLaListeUtilisateurs.Texte() + "|" + SupConstAfficherProfilsUtilisation.Texte() +
                        "|" + SupConstAfficherLAffectation.Texte() + "|");
  ecran->close();
}

// Every entry of the course, occupation, settings and preferences menus, as a
// planner picks it on a new base with nothing selected: each opens what it opens, and the windows
// and questions it shows are closed, without a crash or a wait that never ends.
TEST_F(Lancement, ChaqueEntreeDesMenusCoursOccupationEtParametres) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(SessionDuSuperviseur(programme), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  QTimer pilote;
  int fermees = 0;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (QWidget* modale = QApplication::activeModalWidget()) {
      ++fermees;
      if (auto* d = qobject_cast<QDialog*>(modale))
        d->reject();
      else
        modale->close();
    }
  });
  pilote.start(20);
  int essayees = 0;
  std::function<void(QMenu*)> parcourir = [&](QMenu* menu) {
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu()) {
        parcourir(action->menu());
        continue;
      }
      emit menu->aboutToShow();
      if (!action->isEnabled()) continue;
      SCOPED_TRACE(action->text().toStdString());
      action->trigger();
      ++essayees;
      QApplication::processEvents();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != ecran && w->isVisible()) w->close();
      QApplication::processEvents();
    }
  };
  for (QAction* entree : ecran->menuBar()->actions()) {
    const QString titre = entree->text().remove('&');
    if (entree->menu() && (titre == "Cours" || titre == "Occupation" || titre == "Paramètres" || titre == "Préférences"))
      parcourir(entree->menu());
  }
  pilote.stop();
  EXPECT_GE(essayees, 60);
  EXPECT_GT(fermees, 0);  // the windows that ask something were there to close
  ecran->close();
}

// A list frame that counts how often the main window asks it to reload.
class ListeComptee : public QWidget, public IAffichageListe {
 public:
  explicit ListeComptee(QWidget* parent, int& actualisations) : QWidget(parent), actualisations_(actualisations) {}
  int32_t GenreListe() const override { return 4; }
  void Actualiser(bool garderSelection) override { actualisations_ += garderSelection ? 1 : 100; }

 private:
  int& actualisations_;
};

// The entry of a menu of the bar that opens on these codes.
QAction* EntreeMenu(QMenuBar* barre, const QString& groupe, const QString& onglet) {
  for (QAction* a : barre->findChildren<QAction*>())
    if (a->data().toStringList() == QStringList{groupe, onglet}) return a;
  return nullptr;
}

// Closing the settings or the preferences window reloads the main window's
// current list; a colour change of the preferences repaints the main window
// with the colours of its work group. All of it as the program installs it.
TEST_F(Lancement, FenetresDeParametresActualisentLaFenetrePrincipale) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  int actualisations = 0;
  EnregistrerCadre("TFicheListeClasse",
                   [&](QWidget* parent, TAffichage&) { return new ListeComptee(parent, actualisations); });
  ASSERT_EQ(SessionDuSuperviseur(programme), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  // The week bar wears the main window's skin.
  ASSERT_NE(BarreDomainesPrincipale(), nullptr);
  TQLSkinObjetDomaine* semaines = BarreDomainesPrincipale()->Objet();
  EXPECT_EQ(semaines->GetQLSkinData(), programme.application.GetSkinData(0));
  QAction* parametres = EntreeMenu(ecran->menuBar(), "AUT", "");
  QAction* preferences = EntreeMenu(ecran->menuBar(), "AFF", "");
  ASSERT_TRUE(parametres && preferences);
  QTimer pilote;
  uint8_t modifications = 0;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (auto* f = qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget())) {
      f->Modifications = modifications;
      f->reject();
    }
  });
  pilote.start(20);
  // Without a list shown there is nothing to reload.
  parametres->trigger();
  EXPECT_EQ(actualisations, 0);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  ASSERT_NE(AffichageListeCourant(), nullptr);
  parametres->trigger();
  EXPECT_EQ(actualisations, 1);
  TJeuxCouleurs jeu = JeuCouleursDefaut();
  jeu.teintes[0] = 0x00112233;
  jeu.teintes[2] = 0x00445566;
  ecran->GroupePrincipal().SetJeuxCouleurs(jeu);
  // The preference pages that change what a list shows refresh it as they
  // close, each on its own: the list is refreshed at least once, never
  // rebuilt without its selection.
  preferences->trigger();
  EXPECT_GE(actualisations, 2);
  EXPECT_LT(actualisations, 100);
  const int apresPremieresPreferences = actualisations;
  EXPECT_NE(ecran->palette().color(QPalette::Window), VersQColor(0x00445566));
  modifications = TFicheOnglets::ModifCouleursPrincipales;
  preferences->trigger();
  pilote.stop();
  EXPECT_GT(actualisations, apresPremieresPreferences);
  EXPECT_LT(actualisations, 100);
  EXPECT_EQ(ecran->palette().color(QPalette::Window), VersQColor(0x00445566));
  EXPECT_EQ(ecran->Pages()->palette().color(QPalette::Window), VersQColor(0x00112233));
  EXPECT_EQ(programme.application.GetSkinData(0)->SkinJeuxCouleurs().Teinte(3), 0x00445566u);
  EXPECT_EQ(semaines->CouleurFondMois(), TCouleur(0x00445566)) << "the bar follows the new colours";
  EnregistrerCadre("TFicheListeClasse", {});
  ecran->close();
}

// A sheet frame that counts how often it is laid out.
class FicheComptee : public QWidget, public IAffichageFiche {
 public:
  explicit FicheComptee(QWidget* parent, int& dispositions) : QWidget(parent), dispositions_(dispositions) {}
  void Disposer(TClasseTaille, const QRect&, const QRect&) override { ++dispositions_; }

 private:
  int& dispositions_;
};

// The columns chosen in the column editor, the main window lays its current
// display out again, as the program installs it.
TEST_F(Lancement, EditeurDeColonnesRecomposeLAffichage) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  int actualisations = 0, dispositions = 0;
  EnregistrerCadre("TFicheListeClasse",
                   [&](QWidget* parent, TAffichage&) { return new ListeComptee(parent, actualisations); });
  EnregistrerCadre("TFicheAffichagePlanningRessource",
                   [&](QWidget* parent, TAffichage&) { return new FicheComptee(parent, dispositions); });
  ASSERT_EQ(SessionDuSuperviseur(programme), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  ASSERT_TRUE(PortsEditeurColonnes().RecomposerAffichage);
  PortsEditeurColonnes().RecomposerAffichage();  // nothing shown yet: nothing to do
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.CLASSES.PLANNINGRESS"));
  const int avant = dispositions;
  PortsEditeurColonnes().RecomposerAffichage();
  EXPECT_EQ(dispositions, avant + 1);
  EnregistrerCadre("TFicheListeClasse", {});
  EnregistrerCadre("TFicheAffichagePlanningRessource", {});
  ecran->close();
}

TEST_F(Lancement, PersonneNeSeConnecte) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  EXPECT_EQ(LancerSession(programme.application, Chemin("Base.vlt"),
                          Crochets([](TPasswordDlgSkinee& d) { d.CancelBtn()->click(); })),
            1);
  EXPECT_EQ(messages, std::vector<std::string>{EcranSupPasConnection.Texte()});
  EXPECT_FALSE(UtilisateurConnecte());
  EXPECT_FALSE(programme.application.EcranPrincipal()->isVisible());
}

TEST_F(Lancement, EcranTropPetit) {
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  TCrochetsLancement c = Crochets([](TPasswordDlgSkinee&) { ADD_FAILURE() << "no login on a small screen"; });
  for (const QSize taille : {QSize(800, 600), QSize(1024, 767), QSize(1023, 768)}) {
    c.TailleEcran = [taille] { return taille; };
    EXPECT_EQ(LancerSession(programme.application, Chemin("Base.vlt"), c), 1);
  }
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages.front(), ApplicationVT_RS_MauvaiseResolution.Texte());
}

// A base that cannot be read leaves the program up without a base; a damaged
// users file stops it before anybody logs in, and is left as it was.
TEST_F(Lancement, BaseOuFichierDesUtilisateursIllisibles) {
  {
    std::ofstream(Chemin("Abime.vlt")) << "pas une base";
    Programme programme;
    programme.application.Demarrer();
    CapturerMessages();
    EXPECT_EQ(LancerSession(programme.application, Chemin("Abime.vlt"),
                            Crochets([](TPasswordDlgSkinee& d) { d.OKBtn()->click(); })),
              -1);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(PortsGestionnaireFichier().BaseChargee());
    EXPECT_EQ(programme.application.EcranPrincipal()->ControleOnglets()->height(), 0);
    programme.application.EcranPrincipal()->close();
  }
  TerminerSession();
  messages.clear();
  const std::string fichier = NomFichierUtilisateurs();
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << "abime";
  Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  EXPECT_EQ(LancerSession(programme.application, Chemin("Base.vlt"),
                          Crochets([](TPasswordDlgSkinee&) { ADD_FAILURE() << "no login without users"; })),
            1);
  EXPECT_EQ(messages.size(), 1u);
  std::ifstream relu(fichier, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(relu), {}), "abime");
}

// The planner finds the tab and display he left when he opens the base
// again; a base he never opened starts on the subjects' tab.
TEST_F(Lancement, LaBaseRouvreSurLOngletQuitte) {
  std::optional<Programme> programme(std::in_place);
  programme->application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(SessionDuSuperviseur(*programme), -1);
  TEcranPrincipal* ecran = programme->application.EcranPrincipal();
  QApplication::processEvents();
  ASSERT_NE(ecran->AffichageCompose(), nullptr);
  EXPECT_EQ(ecran->AffichageCompose()->Onglet()->Nom(), "MATIERES");
  TQLControleOngletsEtAffichages* controle = ecran->ControleOnglets();
  TOnglet* salles = ecran->GroupePrincipal().Onglets().Rechercher("SALLES");
  ASSERT_NE(salles, nullptr);
  QTest::mouseClick(controle->OngletDe(salles), Qt::LeftButton, {}, QPoint(6, 8));
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 3000);
  TQLFlatBoutonImage* grille = controle->BoutonDe(salles->Affichages().Rechercher("GRILLEEDT"));
  ASSERT_NE(grille, nullptr);
  QTest::mouseClick(grille, Qt::LeftButton);
  ASSERT_EQ(ecran->AffichageCompose()->GetNomComplet(), "PRINCIPAL.SALLES.GRILLEEDT");
  ASSERT_TRUE(TGestionnaireFichier::EnregistrerBase());
  ecran->FermerSansQuestion();

  programme.reset();
  TerminerSession();
  programme.emplace();
  programme->application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(SessionDuSuperviseur(*programme), -1);
  ecran = programme->application.EcranPrincipal();
  QApplication::processEvents();
  EXPECT_TRUE(messages.empty()) << messages.front();
  ASSERT_NE(ecran->AffichageCompose(), nullptr);
  EXPECT_EQ(ecran->AffichageCompose()->GetNomComplet(), "PRINCIPAL.SALLES.GRILLEEDT");
  EXPECT_EQ(ecran->GroupePrincipal().Onglets().Courant()->Nom(), "SALLES");
  ecran->close();
}

}  // namespace
}  // namespace vt
