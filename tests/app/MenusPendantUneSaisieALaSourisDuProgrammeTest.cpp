// A main-menu command picked with the mouse while a cell of a resource list
// is being entered: the entry ends first, as a click elsewhere ends it (the
// value typed goes to the row's record), and the command then does what was
// chosen, outside the entry.

#include <QTimer>

#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/selection/affichages/CoursDuJour.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class MenusPendantUneSaisie : public ListeProfesseurs {};

std::string Code(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r.code.Texte();
}

// Before, the settings window opened inside the entry's loop, on another
// page than "Horaires", and the code typed was lost. The entry ends as on a
// loss of focus even when its window is not the active one (the focus then
// elsewhere): ended as by Return, the list's walk opened the next row's
// entry, which held the settings window open.
TEST_F(MenusPendantUneSaisie, LeParametreChoisiSOuvreEtLaValeurTapeeEstGardee) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  const std::string autre = Code(profs[0]);
  const QRect cellule = CelluleDe(liste, "ColProfCode", profs[1]);
  ASSERT_FALSE(cellule.isEmpty());

  // The settings window, once it shows: its page noted, then closed with
  // its own button. An entry still open under it would keep it open: that
  // one is noted and given up, so that the test fails rather than hangs.
  bool vue = false, horaires = false, dansLaSaisie = false, fermee = false;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* fiche = Modale<TFicheOnglets>();
    if (!fiche || !fiche->isVisible() || !fiche->BtnFermer()) return;
    if (!vue) {
      vue = true;
      horaires = qobject_cast<TFicheParametreEtablissementHoraires*>(fiche->Page()) != nullptr;
      dansLaSaisie = TChampsSaisieSimple::Ouvert() != nullptr;
    }
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) e->TerminerSaisie(false);
    fermee = true;
    QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton, {}, fiche->BtnFermer()->rect().center());
  });
  guet.start();

  // The code typed in the entry the double click opens, then the menu, its
  // sub-menu and its entry clicked where they are drawn, each click an
  // event of its own as a planner's clicks are. The last click is posted:
  // the window it opens has a loop of its own, under which this timer goes
  // on. An entry found open once the window closed, or a step that never
  // comes, is noted and given up: the test fails, not hangs.
  int etape = 0, tours = 0;
  bool resteOuverte = false;
  QPointer<QMenu> menu, sous;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    QMenuBar* barre = ecran_->menuBar();
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if ((etape == 3 && fermee && !QApplication::activeModalWidget()) || ++tours > 250) {
      if (e && etape > 0) {
        resteOuverte = true;
        e->TerminerSaisie(false);
      }
      if (tours > 250) pilote.stop();
      return;
    }
    if (etape == 0) {
      if (!e || !e->isVisible()) return;
      ecran_->activateWindow();
      e->setFocus(Qt::OtherFocusReason);
      e->clear();
      QTest::keyClicks(e, "NEUF");
      for (QAction* a : barre->actions())
        if (a->menu() && a->text().remove('&') == "Paramètres") menu = a->menu();
      if (!menu) return pilote.stop();
      etape = 1;
      QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
    } else if (etape == 1) {
      if (!menu || !menu->isVisible()) return;
      for (QAction* a : menu->actions())
        if (a->menu() && a->text().remove('&') == "Généraux") sous = a->menu();
      if (!sous) return pilote.stop();
      etape = 2;
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(sous->menuAction()).center());
    } else if (etape == 2) {
      if (!sous || !sous->isVisible()) return;
      QAction* choisie = nullptr;
      for (QAction* a : sous->actions())
        if (a->isVisible() && a->text().remove('&') == "Horaires") choisie = a;
      if (!choisie) return pilote.stop();
      etape = 3;
      const QPoint ici = sous->actionGeometry(choisie).center();
      QTimer::singleShot(0, sous, [&sous, ici] {
        if (sous) QTest::mouseClick(sous->windowHandle(), Qt::LeftButton, {}, ici);
      });
    }
  });
  pilote.start();
  // One double click opens the entry, its second press the one that does.
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {},
                     liste->Liste()->Liste()->viewport()->mapTo(ecran_, cellule.center()));
  VT_ATTENDRE_VRAI(etape == 3, 5000);
  VT_ATTENDRE_VRAI(vue, 5000);
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 5000);
  Attendre(300);
  pilote.stop();
  guet.stop();
  EXPECT_TRUE(horaires) << "the settings window opened on the page chosen";
  EXPECT_FALSE(dansLaSaisie) << "the command waited for the entry to end";
  EXPECT_FALSE(resteOuverte) << "no entry was left open after the command";
  EXPECT_EQ(Code(profs[1]), "NEUF");
  EXPECT_EQ(Code(profs[0]), autre);
  EXPECT_EQ(TChampsSaisieSimple::Ouvert(), nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The same through the command's key: Ctrl+J typed in the entry ran the
// courses of the day inside the entry's loop, and its window showed before
// the code typed was written (written only once the window had closed).
TEST_F(MenusPendantUneSaisie, LeRaccourciTapeDansLaSaisieAttendQuElleSoitFinie) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  const QRect cellule = CelluleDe(liste, "ColProfCode", profs[1]);
  ASSERT_FALSE(cellule.isEmpty());

  // The window of the courses of the day, once it shows: the code then
  // stored noted, and the window given up.
  bool vue = false;
  std::string codeALOuverture;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* fiche = Modale<TFicheCoursDuJour>();
    if (!fiche || !fiche->isVisible()) return;
    if (!vue) {
      vue = true;
      codeALOuverture = Code(profs[1]);
    }
    fiche->reject();
  });
  guet.start();

  // The key is typed at the window, as the planner's keyboard sends it: the
  // window's shortcuts are looked up on the way to the entry.
  bool tapee = false;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (tapee || !e || !e->isVisible()) return;
    tapee = true;
    ecran_->activateWindow();
    e->setFocus(Qt::OtherFocusReason);
    e->clear();
    QTest::keyClicks(e, "NEUF");
    QTest::keyClick(ecran_->windowHandle(), Qt::Key_J, Qt::ControlModifier);
  });
  pilote.start();
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {},
                     liste->Liste()->Liste()->viewport()->mapTo(ecran_, cellule.center()));
  VT_ATTENDRE_VRAI(tapee, 5000);
  VT_ATTENDRE_VRAI(vue, 5000);
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 5000);
  pilote.stop();
  guet.stop();
  // An entry still open under the window is given up, so that the test ends.
  if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) e->TerminerSaisie(false);
  Attendre(100);
  ASSERT_TRUE(vue) << "Ctrl+J opened the courses of the day";
  EXPECT_EQ(codeALOuverture, "NEUF") << "the code typed was written before the command ran";
  EXPECT_EQ(Code(profs[1]), "NEUF");
  EXPECT_EQ(TChampsSaisieSimple::Ouvert(), nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
