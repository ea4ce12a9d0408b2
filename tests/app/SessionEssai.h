#pragma once
// A session of the program in-process, as the program runs it: every unit
// registered, a base on disk and a users file in a folder of the test's own
// (its user configuration folder), the application object made by the test,
// the login dialog answered by the test and the messages captured.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Demarrage.h"
#include "app/Lancement.h"
#include "base/creation/ParametrageCreation.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/Patience.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "tests/app/ApplicationEssai.h"
#include "tests/data/tables/BaseTables.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {

// A text typed key by key into the widget with the focus's events: QTest's
// own typing takes ASCII only (it stops the test on "é"); any other
// character goes as a key event carrying it, as a keyboard's dead keys give.
inline void FrapperTexte(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    if (c.unicode() < 128)
      QTest::keyClicks(w, QString(c));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

class SessionSurDisque : public BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    // Waits run plainly outside the program's start, whatever an earlier test installed.
    patiences_ = InstallerCrochetsPatience({});
    ReglagesDansLeDossier(dossier_);
    // The user's documents folder is one of the test's own, where the file
    // dialogs open when no base says better.
    std::filesystem::create_directory(documents_ = Chemin("Mes documents"));
    std::ofstream(Chemin("user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"" << documents_ << "\"\n";
    // The program's temporary folder is one of the test's own: the internal
    // tests' base and the work files there are named alike in every run, and
    // two test programs at once shared them ("en cours d'utilisation").
    const std::string temporaire = Chemin("temporaire");
    std::filesystem::create_directory(temporaire);
    std::filesystem::permissions(temporaire, std::filesystem::perms::owner_all);
    InstallerRepertoireTemporaire([temporaire] { return temporaire + "/"; });
    EnregistrerUnites();
    TPossede<TBaseTables> base(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base.get());
    TSupParametrageCreationBase parametres;
    base->CreerVide(Chemin("Base.vlt"), {}, nullptr, &parametres);
    base->Enregistrer(nullptr);
    base.reset();
    DefinirNetBaseApplication(0, nullptr);
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(nullptr);
    InstallerCrochetsPatience(patiences_);
    TerminerSession();
    TerminerUtilisateurs();
    OublierRegistresProduit();
    ::unsetenv("XDG_CONFIG_HOME");
    InstallerRepertoireTemporaire({});
    BaseSurDisque::TearDown();
  }
  // After Demarrer, whose skinned boxes would wait for a click.
  void CapturerMessages() {
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
  }
  static TCrochetsLancement Crochets(std::function<void(TPasswordDlgSkinee&)> reponse) {
    TCrochetsLancement c;
    c.TailleEcran = [] { return QSize(1024, 768); };
    c.PreparerConnexion = [reponse](TPasswordDlgSkinee& d) {
      d.ApresAffichage = [reponse](TPasswordDlgSkinee& dlg) {
        // A skinned button takes a click only with the focus, which needs an active window.
        QApplication::setActiveWindow(&dlg);
        reponse(dlg);
      };
    };
    return c;
  }
  // The supervisor's empty password typed as a planner types it: Return in
  // the password, then OK should the dialog still stand.
  static TCrochetsLancement ConnexionParEntree() {
    return Crochets([](TPasswordDlgSkinee& d) {
      QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
      QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
  }
  // The program started, its messages captured, and a session opened on the
  // test's base with the login answered by Return and OK; its main window.
  TEcranPrincipal* OuvrirSession(Programme& programme, int32_t attente = 200) {
    programme.application.Demarrer();
    CapturerMessages();
    const int32_t statut = LancerSession(programme.application, Chemin("Base.vlt"), ConnexionParEntree());
    EXPECT_EQ(statut, -1);
    QTest::qWait(attente);
    QApplication::processEvents();
    return programme.application.EcranPrincipal();
  }
  // The menu that holds the entry opened with the mouse, then the entry
  // clicked, as a planner does.
  static void Choisir(TEcranPrincipal* ecran, const char* nom) {
    QMenuBar* barre = ecran->menuBar();
    QAction* action = barre->findChild<QAction*>(nom);
    ASSERT_NE(action, nullptr) << nom;
    QMenu* menu = nullptr;
    for (QAction* a : barre->actions())
      if (a->menu() && a->menu()->actions().contains(action)) menu = a->menu();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
    VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
    // The entries' states follow the menu's opening.
    emit menu->aboutToShow();
    ASSERT_TRUE(action->isEnabled()) << nom;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
  }
  // The menu of the bar, then its entry, each found by its text (not every
  // entry has an object name) and clicked where it is drawn.
  static void Choisir(TEcranPrincipal* ecran, const QString& menu, const QString& entree) {
    QMenuBar* barre = ecran->menuBar();
    QAction* titre = nullptr;
    for (QAction* a : barre->actions())
      if (a->text().remove('&') == menu) titre = a;
    ASSERT_NE(titre, nullptr) << menu.toStdString();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
    QMenu* liste = titre->menu();
    VT_ATTENDRE_VRAI(liste->isVisible(), 2000);
    QAction* choisie = nullptr;
    for (QAction* a : liste->actions())
      if (a->text().remove('&') == entree) choisie = a;
    ASSERT_NE(choisie, nullptr) << entree.toStdString();
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(choisie).center());
  }
  // The menu of the bar, its sub-menu, then its entry, each clicked where drawn.
  static void ChoisirDans(TEcranPrincipal* ecran, const QString& menu, const QString& sous, const QString& entree) {
    QMenuBar* barre = ecran->menuBar();
    QMenu* liste = nullptr;
    for (QAction* a : barre->actions())
      if (a->text().remove('&') == menu) liste = a->menu();
    ASSERT_NE(liste, nullptr) << menu.toStdString();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(liste->menuAction()).center());
    VT_ATTENDRE_VRAI(liste->isVisible(), 2000);
    QMenu* sousListe = nullptr;
    for (QAction* a : liste->actions())
      if (a->menu() && a->text().remove('&') == sous) sousListe = a->menu();
    ASSERT_NE(sousListe, nullptr) << sous.toStdString();
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(sousListe->menuAction()).center());
    VT_ATTENDRE_VRAI(sousListe->isVisible(), 2000);
    QAction* choisie = nullptr;
    for (QAction* a : sousListe->actions())
      if (a->isVisible() && a->text().remove('&') == entree) choisie = a;
    ASSERT_NE(choisie, nullptr) << entree.toStdString();
    QTest::mouseClick(sousListe, Qt::LeftButton, {}, sousListe->actionGeometry(choisie).center());
  }
  std::vector<std::string> messages;
  std::string documents_;
  TCrochetsPatience patiences_;
};

}  // namespace vt::essai
