// "Placer et aménager" chosen from the courses menu by a user who may not
// change the courses: a consultation session, or a planner whose group
// lacks the right to modify courses. The search writes the courses itself,
// past the course service that checks the user, so the command must refuse
// before it asks or moves anything, and say why.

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
  // The user who may not change the courses chooses the command over a
  // framed course: one message, the refusal, and nothing moved or marked
  // changed.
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
    Choisir(ecran_, "CmdPlacerEtAmenager");
    VT_ATTENDRE_VRAI(!messages.empty() && !QApplication::activeModalWidget(), 10000);
    Attendre(300);
    EXPECT_EQ(EtatsEtPlaces(), avant) << "place and arrange changed the courses";
    EXPECT_EQ(messages, std::vector<std::string>{EcrGrillModificationCoursInterdite.Texte()});
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
    ecran_->FermerSansQuestion();
  }
};

// Before, either user was asked the question and, answering yes, saw the
// framed course placed by the search and "Le placement a été effectué avec
// succès."
TEST_F(PlacerEtAmenagerALaSouris, EnConsultationRienNeBougeEtLeProgrammeLeDit) { SansDroitDeModifier(true); }

TEST_F(PlacerEtAmenagerALaSouris, SansLeDroitDeModifierLesCoursRienNeBougeEtLeProgrammeLeDit) {
  SansDroitDeModifier(false);
}

}  // namespace
}  // namespace vt::essai
