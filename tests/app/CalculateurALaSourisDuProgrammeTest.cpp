// The placement windows of the program driven with the mouse: the
// calculator, the search for solutions of failures and place and arrange,
// opened from the course menu, their buttons and boxes clicked where they
// are drawn.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/placement/Placement.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "solver/screens/EcranPreferencePlacement.h"
#include "solver/screens/EcransCalcul.h"
#include "solver/screens/TextesCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/road/CoursEtVues.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class CalculateurALaSouris : public ListeProfesseurs {
 protected:
  // A click at the middle of a widget of a placement window, sent to that
  // window's system window; a skinned button takes a click only in the
  // active window.
  static void CliquerDans(QWidget* w) {
    QWidget* fenetre = w->window();
    QApplication::setActiveWindow(fenetre);
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenetre, w->rect().center()));
    Attendre();
  }
  // The window of that command of the course menu, once shown.
  template <class T>
  static T* OuvrirParMenu(TEcranPrincipal* ecran, T* fenetre, const char* commande) {
    Choisir(ecran, commande);
    if (!QTest::qWaitFor([fenetre] { return fenetre->isVisible(); }, 5000)) return nullptr;
    QApplication::setActiveWindow(fenetre);
    Attendre();
    return fenetre;
  }
  static TFichePreferencePlacement* Onglet(TFicheCalcul* calcul) {
    return static_cast<TFichePreferencePlacement*>(calcul->FramePreference());
  }
};

// The solver window's box sets the same option as the calculator's tab: the
// tab, opened again, shows the option as it stands, and a click on it turns
// the option the way the planner sees it turn.
TEST_F(CalculateurALaSouris, LOngletPlacementMontreLOptionChangeeDansLaRechercheDesEchecs) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresUtilisateur().DefinirFractionnerFixes(false);
  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  ASSERT_NE(calcul, nullptr);
  ASSERT_NE(Onglet(calcul), nullptr);
  EXPECT_FALSE(Onglet(calcul)->CBFractionnerFixes()->isChecked());
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);

  TFicheSolutioneur* solveur =
      OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
  ASSERT_NE(solveur, nullptr);
  CliquerDans(solveur->CheckBoxFractionnerFixes());
  ASSERT_TRUE(ParametresUtilisateur().FractionnerFixes());
  CliquerDans(solveur->BtnFermer());
  VT_ATTENDRE_VRAI(!solveur->isVisible(), 3000);

  ASSERT_EQ(OuvrirParMenu(ecran_, calcul, "CmdCalculateur"), calcul);
  QCheckBox* fractionner = Onglet(calcul)->CBFractionnerFixes();
  EXPECT_TRUE(fractionner->isChecked()) << "the tab shows the option of its first showing";
  CliquerDans(fractionner);
  EXPECT_FALSE(fractionner->isChecked());
  EXPECT_FALSE(ParametresUtilisateur().FractionnerFixes());
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace vt::essai
