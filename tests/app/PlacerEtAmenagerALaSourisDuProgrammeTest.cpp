// "Placer et aménager" in the courses menu of a user who may not change the
// courses: a consultation session, or a planner whose group lacks the right
// to modify courses. The search writes the courses itself, past the course
// service that checks the user, so the entry is greyed for them and nothing
// is asked or moved.

#include <QTest>
#include <map>

#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "tests/AttenteQt.h"
#include "tests/app/FenetresDePlacementEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/road/CoursEtVues.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::essai {
namespace {

class PlacerEtAmenagerALaSouris : public FenetresDePlacement {
 protected:
  // On the courses' timetable, the row of the first unplaced course of the
  // list clicked where it is drawn; the course, once the grid frames it.
  uint32_t CadrerUnCoursNonPlace() {
    if (!ecran_->AfficherParNom("PRINCIPAL.COURS.GRILLEEDT")) return 0;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return 0;
    Attendre();
    TFicheListeCours2* fiche = TFicheListeCours2::Instance();
    if (!fiche) return 0;
    TKvdCustomAbstractList* liste = fiche->ListeCours()->Liste();
    for (uint32_t r = 1; int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r) {
      TypeCoursXi c{};
      const uint32_t n = TFicheListeCours2::CoursDeLaLigne(r);
      if (!n || !TCours::Lire(n, c) || c.place < NombrePlaces() || c.duree == 0) continue;
      Cliquer(liste->viewport(), liste->RectangleCellule(1, liste->FixedRows() + int32_t(r) - 1).center());
      TGrilleZoom* g = GrillePlacerEtAmenager();
      const bool cadre = QTest::qWaitFor(
          [&] { return g && g->BlocDeplacement() && g->BlocDeplacement()->NumeroCours == n; }, 3000);
      return cadre ? n : 0;
    }
    return 0;
  }
  // The user who may not change the courses finds the command greyed in
  // the courses menu over a framed course: a click on it asks nothing,
  // moves nothing and marks nothing changed.
  void SansDroitDeModifier(bool consultation) {
    Programme programme;
    ASSERT_NE(Ouvrir(programme), nullptr);
    InterdireLaModificationDesCours(consultation);
    ASSERT_NE(CadrerUnCoursNonPlace(), 0u) << "the grid frames an unplaced course";
    TNetBase* base = NetBaseApplication(0);
    ASSERT_NE(base, nullptr);
    base->SessionDeTravail()->MarquerEnregistre();
    const auto avant = EtatsEtPlaces();

    // Every box answered with its first button: "Oui" to the question, had
    // it been asked.
    messages.clear();
    QMenuBar* barre = ecran_->menuBar();
    QAction* action = barre->findChild<QAction*>("CmdPlacerEtAmenager");
    ASSERT_NE(action, nullptr);
    QMenu* menu = nullptr;
    for (QAction* a : barre->actions())
      if (a->menu() && a->menu()->actions().contains(action)) menu = a->menu();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                      barre->mapTo(ecran_, barre->actionGeometry(menu->menuAction()).center()));
    VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
    EXPECT_FALSE(action->isEnabled());
    Capturer(consultation ? "placer-grise-consultation.png" : "placer-grise-sans-droit.png");
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
    Attendre(300);
    if (menu->isVisible()) menu->close();
    VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 3000);
    Attendre(300);
    EXPECT_EQ(EtatsEtPlaces(), avant) << "place and arrange changed the courses";
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
    ecran_->FermerSansQuestion();
  }
};

// Before, the entry stood enabled for either user, whose click got the
// refusal only once picked.
TEST_F(PlacerEtAmenagerALaSouris, EnConsultationRienNeBougeEtLeProgrammeLeDit) { SansDroitDeModifier(true); }

TEST_F(PlacerEtAmenagerALaSouris, SansLeDroitDeModifierLesCoursRienNeBougeEtLeProgrammeLeDit) {
  SansDroitDeModifier(false);
}

}  // namespace
}  // namespace vt::essai
