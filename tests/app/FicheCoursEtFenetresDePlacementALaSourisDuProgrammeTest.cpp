// The course sheet in the program, against the windows the planner works
// in: the calculator and the failures' search take it away while they are
// shown, and a sheet the planner closed with its cross stays closed at the
// next selections until the courses menu's "Fiche cours" brings it back.

#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "screens/courses/fiche/FenetreFicheCours.h"
#include "solver/screens/EcransCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/PlacementALaMainEssai.h"

namespace vt::essai {
namespace {

class FicheCoursEtPlacementALaSouris : public PlacementALaMain {
 protected:
  static bool FicheVisible() {
    const TFicheCours* f = TFicheCours::Instance(false);
    return f && f->isVisible();
  }
  // A course of the list chosen by a click on its row: the sheet shows it.
  static bool ChoisirUnCours(size_t rang) {
    const auto cours = route::CoursNonPlaces();
    if (cours.size() <= rang) return false;
    return route::Encadrer(cours[rang].first, cours[rang].second) != nullptr;
  }
};

// The calculator covers nothing of its options with the sheet: hidden while
// it is shown, back when it closes; the failures' search hides it too.
TEST_F(FicheCoursEtPlacementALaSouris, LesFenetresDePlacementNeSontPasCouvertesParLaFiche) {
  Programme programme;
  ASSERT_TRUE(OuvrirLesCours(programme));
  ASSERT_TRUE(ChoisirUnCours(0));
  VT_ATTENDRE_VRAI(FicheVisible(), 3000);

  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  ASSERT_NE(calcul, nullptr);
  EXPECT_FALSE(FicheVisible()) << "the sheet stands over the calculator";
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);
  EXPECT_TRUE(FicheVisible()) << "the sheet shown before the calculator came back";

  TFicheSolutioneur* solveur =
      OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
  ASSERT_NE(solveur, nullptr);
  EXPECT_FALSE(FicheVisible()) << "the sheet stands over the failures' search";
  // A click on the search's own window brings no sheet over it.
  CliquerDans(solveur->CheckBoxFractionnerFixes());
  CliquerDans(solveur->CheckBoxFractionnerFixes());
  EXPECT_FALSE(FicheVisible());
  CliquerDans(solveur->BtnFermer());
  VT_ATTENDRE_VRAI(!solveur->isVisible(), 3000);
}

// Closed with its cross, the sheet stays closed while the planner chooses
// other courses and moves their frames; the courses menu brings it back.
TEST_F(FicheCoursEtPlacementALaSouris, FermeeParSaCroixElleNeRevientPasAChaqueSelection) {
  Programme programme;
  ASSERT_TRUE(OuvrirLesCours(programme));
  ASSERT_TRUE(ChoisirUnCours(0));
  VT_ATTENDRE_VRAI(FicheVisible(), 3000);
  TFicheCours* fiche = TFicheCours::Instance(false);
  QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {},
                    fiche->BoutonFermer()->mapTo(fiche, fiche->BoutonFermer()->rect().center()));
  VT_ATTENDRE_VRAI(!FicheVisible(), 3000);

  QApplication::setActiveWindow(ecran_);
  ASSERT_TRUE(ChoisirUnCours(1));
  Attendre();
  EXPECT_FALSE(FicheVisible()) << "a selection reopened the sheet the planner closed";
  // Its frame moved along the day: still closed.
  TBlocDeplacement* cadre = route::Grille()->BlocDeplacement();
  ASSERT_NE(cadre, nullptr);
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cadre->NumeroCours, c));
  const uint32_t ailleurs = route::PlaceDuJour(cadre, c.duree, true);
  if (ailleurs < NombrePlaces()) route::Glisser(cadre, int32_t(ailleurs) - int32_t(cadre->Debut()));
  EXPECT_FALSE(FicheVisible()) << "moving a frame reopened the sheet the planner closed";

  Choisir(ecran_, "Cours", "Fiche cours");
  VT_ATTENDRE_VRAI(FicheVisible(), 3000);
  ASSERT_TRUE(ChoisirUnCours(0));
  EXPECT_TRUE(FicheVisible()) << "asked for again, the sheet follows the selections";
}

}  // namespace
}  // namespace vt::essai
