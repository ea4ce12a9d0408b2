// A birth date entered in place over the student's sheet while the planner
// turns to a command: through its key (Ctrl+J), or through a menu of the
// bar opened while the main window has not the focus. The entry ends first
// and keeps the date; the command then runs outside it.

#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "screens/selection/affichages/CoursDuJour.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "ui/toolkit/forms/SaisieDate.h"

namespace vt::essai {
namespace {

class SaisieDatePendantUnMenu : public ListeEtudiantsEssai {
 protected:
  // One student, born on the 37000th day, clicked in the identity display:
  // the point of his sheet's birth date in the main window, or an empty
  // point. A double click there opens the entry, whose loop holds the click
  // until the entry ends: what the planner does meanwhile comes from timers.
  QPoint PreparerDate(Programme& programme) {
    if (!Ouvrir(programme)) return {};
    if (!CreerEleve("ALPHA", "Luc", 37000)) return {};
    eleve_ = XiArticleCourant(XiEleve);
    TFicheListeEtudiants* liste = MontrerEtudiants("IDENTITE");
    if (!liste) return {};
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, PointEtudiant(liste, eleve_));
    QWidget* panneau = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(ecran_->findChild<QWidget*>("FicheAffichageInfosEleve"));
          auto* nom = fiche && fiche->Identite() ? fiche->Identite()->findChild<QLabel*>("KvdPanelNom") : nullptr;
          if (nom && nom->text().trimmed() == "ALPHA") panneau = fiche->Identite()->findChild<QWidget*>("KvdPanelDateNaissance");
          return panneau && panneau->isVisible();
        },
        5000);
    if (!panneau) return {};
    const QPoint ici = panneau->mapTo(ecran_, panneau->rect().center());
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    return ici;
  }
  double Naissance() const {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, eleve_, &e, sizeof e));
    return e.NaissanceDate;
  }
  // An entry left open by a failure is given up, so that the test ends.
  TChampsSkinSaisieDate* DateOuverte() const {
    for (TChampsSkinSaisieDate* d : ecran_->findChildren<TChampsSkinSaisieDate*>())
      if (d->isVisible()) return d;
    return nullptr;
  }
  void Liberer() const {
    if (TChampsSkinSaisieDate* date = DateOuverte()) date->TerminerSaisie(false);
  }
  uint32_t eleve_ = 0;
};

const QDate Nouvelle(2004, 3, 15);

std::string Jour(double date) { return DateQt(date).toString(Qt::ISODate).toStdString(); }

// Before, the courses of the day showed inside the entry's loop, the new
// date not yet written.
TEST_F(SaisieDatePendantUnMenu, LeRaccourciAttendQueLaDateSoitEcrite) {
  Programme programme;
  const QPoint date = PreparerDate(programme);
  ASSERT_FALSE(date.isNull());
  bool vue = false;
  double alOuverture = 0;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* fiche = Modale<TFicheCoursDuJour>();
    if (!fiche || !fiche->isVisible()) return;
    if (!vue) alOuverture = Naissance();
    vue = true;
    fiche->reject();
  });
  guet.start();
  // The new date, then the key typed at the window, as the planner's
  // keyboard sends it: the window's shortcuts are looked up on its way.
  bool tapee = false;
  int tours = 0;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSkinSaisieDate* d = DateOuverte();
    if (++tours > 250 || (tapee && vue && !QApplication::activeModalWidget())) return Liberer();
    if (tapee || !d) return;
    tapee = true;
    ecran_->activateWindow();
    d->setFocus(Qt::OtherFocusReason);
    d->setDate(Nouvelle);
    QTest::keyClick(ecran_->windowHandle(), Qt::Key_J, Qt::ControlModifier);
  });
  pilote.start();
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, date);
  VT_ATTENDRE_VRAI(tapee, 5000);
  VT_ATTENDRE_VRAI(vue, 5000);
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 5000);
  Attendre(100);
  pilote.stop();
  guet.stop();
  ASSERT_TRUE(vue) << "Ctrl+J opened the courses of the day";
  EXPECT_EQ(Jour(alOuverture), "2004-03-15") << "the date was written before the command ran";
  EXPECT_EQ(Jour(Naissance()), "2004-03-15");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// Before, with the focus in another window, the menu opened over the entry
// still running, which nothing then ended.
TEST_F(SaisieDatePendantUnMenu, LeMenuOuvertSansLeFocusTermineLaDate) {
  Programme programme;
  const QPoint date = PreparerDate(programme);
  ASSERT_FALSE(date.isNull());
  QMenu* menu = nullptr;
  for (QAction* a : ecran_->menuBar()->actions())
    if (a->menu() && a->text().remove('&') == "Paramètres") menu = a->menu();
  ASSERT_NE(menu, nullptr);
  // Another window of the program takes the focus: the entry's window is
  // not the active one any more, and the entry keeps running, as the focus
  // of its own window stays on it.
  QWidget autre;
  autre.resize(200, 100);
  int etape = 0, tours = 0;
  bool sansFocus = false, ouverte = false;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (++tours > 250 || etape == 3) return Liberer();
    TChampsSkinSaisieDate* d = DateOuverte();
    if (etape == 0 && d) {
      d->setDate(Nouvelle);
      autre.show();
      autre.activateWindow();
      etape = 1;
    } else if (etape == 1 && QApplication::activeWindow() == &autre) {
      sansFocus = d && QApplication::focusWidget() != d;
      etape = 2;
      QTest::mouseClick(ecran_->menuBar(), Qt::LeftButton, {},
                        ecran_->menuBar()->actionGeometry(menu->menuAction()).center());
    } else if (etape == 2 && menu->isVisible()) {
      ouverte = d != nullptr;
      menu->hide();
      etape = 3;
    }
  });
  pilote.start();
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, date);
  VT_ATTENDRE_VRAI(etape == 3, 5000);
  Attendre(100);
  pilote.stop();
  EXPECT_TRUE(sansFocus) << "the focus was in the other window";
  EXPECT_EQ(etape, 3) << "the menu opened";
  EXPECT_FALSE(ouverte) << "the date entry ended as the menu opened";
  EXPECT_EQ(Jour(Naissance()), "2004-03-15");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
