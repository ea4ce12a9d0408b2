#pragma once
// The planner's year walked in the program, one test per step. Each step
// starts the program on the base the step before it saved in the road's
// folder (kept between runs: a step can be run alone once the ones before it
// have run), works through the main window with mouse and key events where
// things are drawn, saves from the Fichier menu and leaves a screenshot of
// what it did beside the bases. The users file lives in the road's folder
// too, so a user made by one step logs in at the next.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::route {

namespace fs = std::filesystem;
using essai::Programme;

// The road's folder: VT_ROUTE, or the one beside the test program.
inline fs::path DossierRoute() {
  const char* d = std::getenv("VT_ROUTE");
  return d && *d ? fs::path(d) : fs::path(VT_DOSSIER_ROUTE);
}

// A click that missed what it aimed at (`quoi`, a plain name) is a failure,
// never made good another way: the window as it stood is saved as
// clic-manque-<quoi>.png beside the steps' screenshots.
inline void ClicManque(QWidget* fenetre, const std::string& quoi) {
  const fs::path png = DossierRoute() / ("clic-manque-" + quoi + ".png");
  if (fenetre) fenetre->grab().save(QString::fromStdString(png.string()));
  ADD_FAILURE() << "the click on " << quoi << " missed; the window then: " << png.string();
}

class Route : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    fs::create_directories(Dossier() / "config");
    // The users file of the road, kept from step to step.
    ::setenv("XDG_CONFIG_HOME", (Dossier() / "config").c_str(), 1);
    pilote_.setInterval(20);
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    SessionSurDisque::TearDown();
  }

  static fs::path Dossier() { return DossierRoute(); }
  static std::string BaseEtape(int etape) { return (Dossier() / ("etape-" + std::to_string(etape) + ".vlt")).string(); }

  // The program started on the base of the step before (copied under this
  // step's name with the user's parameters, which the step's save then
  // writes), the session opened by
  // `code` with `motDePasse`. Null with the failure recorded when the base of
  // the step before is missing or the session does not open.
  TEcranPrincipal* Reprendre(Programme& programme, int etape, const QString& code = {},
                             const QString& motDePasse = {}) {
    const std::string avant = BaseEtape(etape - 1);
    if (!fs::exists(avant)) {
      ADD_FAILURE() << avant << " is missing: run step " << etape - 1 << " first";
      return nullptr;
    }
    fs::copy_file(avant, BaseEtape(etape), fs::copy_options::overwrite_existing);
    // The planner's own parameters lie beside the base (what is extracted in
    // each list among them): the base is taken up with them, as he would.
    const fs::path parametres = fs::path(avant).replace_extension(".SPR");
    if (fs::exists(parametres))
      fs::copy_file(parametres, fs::path(BaseEtape(etape)).replace_extension(".SPR"), fs::copy_options::overwrite_existing);
    return Demarrer(programme, BaseEtape(etape), code, motDePasse);
  }
  // The program started on `base` (none: the program without a base), the
  // login typed as a planner types it.
  TEcranPrincipal* Demarrer(Programme& programme, const std::string& base, const QString& code = {},
                            const QString& motDePasse = {}) {
    programme.application.Demarrer();
    pilote_.start();
    const int32_t statut =
        LancerSession(programme.application, base, Crochets([code, motDePasse](TPasswordDlgSkinee& d) {
                        if (!code.isEmpty()) {
                          d.EditLogin()->clear();
                          QTest::keyClicks(d.EditLogin(), code);
                        }
                        QTest::keyClicks(d.EditMotDePasse(), motDePasse);
                        QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                      }));
    if (statut != -1) {
      ADD_FAILURE() << "the session on " << base << " ended with " << statut;
      return nullptr;
    }
    ecran_ = programme.application.EcranPrincipal();
    Attendre();
    return ecran_;
  }

  // The menu of the bar, then its entry (texts as drawn, without '&'), each
  // clicked where it is drawn; a sub-menu's entry by a third text.
  void Choisir(const QString& menu, const QString& entree, const QString& sousEntree = {}) {
    ASSERT_NE(ecran_, nullptr);
    QMenuBar* barre = ecran_->menuBar();
    QAction* titre = nullptr;
    for (QAction* a : barre->actions())
      if (a->text().remove('&') == menu) titre = a;
    ASSERT_NE(titre, nullptr) << menu.toStdString();
    QMenu* liste = titre->menu();
    // The first click after a popup closed may be taken by its closing.
    for (int essai = 0; essai < 3 && !liste->isVisible(); ++essai) {
      QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
      if (QTest::qWaitFor([liste] { return liste->isVisible(); }, 1000)) break;
    }
    ASSERT_TRUE(liste->isVisible()) << menu.toStdString();
    QAction* choisie = nullptr;
    for (QAction* a : liste->actions())
      if (a->text().remove('&') == entree) choisie = a;
    ASSERT_NE(choisie, nullptr) << entree.toStdString();
    ASSERT_TRUE(choisie->isEnabled()) << entree.toStdString() << " is not available";
    if (sousEntree.isEmpty()) {
      QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(choisie).center());
      return;
    }
    QTest::mouseMove(liste, liste->actionGeometry(choisie).center());
    QMenu* sous = choisie->menu();
    ASSERT_NE(sous, nullptr) << entree.toStdString();
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(choisie).center());
    ASSERT_TRUE(QTest::qWaitFor([sous] { return sous->isVisible(); }, 2000)) << entree.toStdString();
    QAction* finale = nullptr;
    for (QAction* a : sous->actions())
      if (a->text().remove('&') == sousEntree) finale = a;
    ASSERT_NE(finale, nullptr) << sousEntree.toStdString();
    QTest::mouseClick(sous, Qt::LeftButton, {}, sous->actionGeometry(finale).center());
  }

  // Fichier > Enregistrer, then the base on disk is the step's.
  void Enregistrer() {
    Choisir("Fichier", "Enregistrer");
    Attendre();
  }
  // The base saved, the program left by Fichier > Quitter and, once what
  // its end leaves to a new start is as a new process has it, started again
  // on the step's base, its window captured as etape-N-reprise.png; null
  // with the failure recorded when it does not quit or start again.
  TEcranPrincipal* Relancer(std::optional<Programme>& programme, int etape) {
    Enregistrer();
    Capturer(etape, "avant-de-quitter");
    // Saved: "Quitter" asks only whether to leave.
    const QString reponseDeLEtape = std::exchange(reponse, QStringLiteral("Oui"));
    Choisir(QString::fromStdString(EcrMenusFichier.Texte()).remove('&'),
            QString::fromStdString(EcrMenusQuitter.Texte()).remove('&'));
    const bool quitte = QTest::qWaitFor([this] { return !ecran_->isVisible(); }, 5000);
    reponse = reponseDeLEtape;
    if (!quitte) {
      ADD_FAILURE() << "the program did not quit";
      return nullptr;
    }
    programme.reset();
    ecran_ = nullptr;
    pilote_.stop();
    TerminerSession();
    messages.clear();
    programme.emplace();
    if (!Demarrer(*programme, BaseEtape(etape))) return nullptr;
    // The base opens as it was left: without a word.
    EXPECT_TRUE(messages.empty()) << messages.front();
    Capturer(etape, "reprise");
    return ecran_;
  }
  // What the main window (or the window in front, when `fenetre` is given)
  // shows, as etape-N-quoi.png in the road's folder.
  void Capturer(int etape, const std::string& quoi, QWidget* fenetre = nullptr) {
    QWidget* w = fenetre ? fenetre : ecran_;
    if (w) w->grab().save(QString::fromStdString((Dossier() / ("etape-" + std::to_string(etape) + "-" + quoi + ".png")).string()));
  }

  // What the pilot does with the windows in front, each time it looks: a
  // message box is read (its text kept in `messages`) and closed by the
  // button `reponse` names, its first one when empty; a file dialog gets
  // `nomFichier` and Enter. A step sets `autre` for other windows.
  void Piloter() {
    QWidget* modale = QApplication::activeModalWidget();
    if (autre && autre(modale)) return;
    if (auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(modale)) {
      // A box built around a control (a question with a check box) has no
      // text label of its own: its labels' texts are read instead.
      std::string texte;
      if (QLabel* l = boite->LabelTexte()) texte = l->text().toStdString();
      else
        for (QLabel* l : boite->findChildren<QLabel*>())
          if (!l->text().isEmpty()) texte += (texte.empty() ? "" : "\n") + l->text().toStdString();
      messages.push_back(texte);
      TKvdSpeedButton* bouton = boite->Boutons().front();
      for (TKvdSpeedButton* b : boite->Boutons())
        // Captions are drawn with a margin of spaces: " &Non ".
        if (!reponse.isEmpty() && b->Caption().remove('&').trimmed() == reponse) bouton = b;
      QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    } else if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
      auto* nom = dialogue->findChild<QLineEdit*>("fileNameEdit");
      if (!nom || nomFichier.empty()) return;
      // The dialog puts its proposed name back in the field once it has read
      // its folder, later on a loaded machine: it is first sent to the
      // folder of the name typed, so that the name it puts back is there.
      const QFileInfo cible(QString::fromStdString(nomFichier));
      dialogue->setDirectory(cible.absolutePath());
      nom->setText(cible.absoluteFilePath());
      QTest::keyClick(nom, Qt::Key_Return);
    }
  }
  // The pilot's handler of the window of type T: `travail` runs once on
  // it, once the pilot has returned (the clicks it makes may open windows
  // that run loops of their own); `vu` tells the step the window was shown.
  template <class T>
  static std::function<bool(QWidget*)> UneFoisSur(bool& vu, std::function<void(T*)> travail) {
    return [&vu, travail = std::move(travail)](QWidget* modale) {
      T* fenetre = qobject_cast<T*>(modale);
      if (!fenetre) return false;
      if (vu) return true;
      vu = true;
      QPointer<T> f(fenetre);
      QTimer::singleShot(0, fenetre, [f, travail] {
        if (f) travail(f);
      });
      return true;
    };
  }
  // What a step made that the last step checks after a restart: one line
  // "kind<TAB>value" in the road's facts file (kinds: professeur, matiere,
  // salle, classe, eleve, cours, utilisateur, fichier...).
  static void Noter(const std::string& genre, const std::string& valeur) {
    std::ofstream(Dossier() / "faits.txt", std::ios::app) << genre << '\t' << valeur << '\n';
  }
  static void Attendre(int ms = 300) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }

  QTimer pilote_;
  TEcranPrincipal* ecran_ = nullptr;
  QString reponse;
  std::string nomFichier;
  std::function<bool(QWidget*)> autre;
};

}  // namespace vt::route
