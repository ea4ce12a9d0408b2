// Place and arrange from a week grid: the framed course goes to the moving
// block's place through the solver's search; a locked course in the way and
// a "no" leave the base as it was.

#include <gtest/gtest.h>

#include <QTest>

#include "solver/search/EvaluationRecherche.h"
#include "solver/search/MondeRechercheBase.h"
#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/PlacementGrille.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::essai {
namespace {

// The search evaluates courses as the program does once started.
class PlacerEtAmenager : public BasePlacement {
 protected:
  // The evaluation is installed once the base fixture is up, and TearDown empties it before the
  // base fixture goes, in the reverse order.
  void SetUp() override {
    BasePlacement::SetUp();
    InstallerEvaluationCoursRecherche();
  }
  void TearDown() override {
    InstallerEvaluationRecherche({});
    BasePlacement::TearDown();
  }
};

// Each case has a second course as occupant: at 100, out of the way, or at 65, where the frame is
// dropped. Only a free place or a movable occupant, with a yes, lets the course go from 22 to 65.
TEST_F(PlacerEtAmenager, LeCoursPrendLaPlaceDuCadre) {
  struct Cas {
    const char* nom;
    E etatOccupant;
    uint32_t placeOccupant;
    int32_t reponse;
    bool place;
    const TChaineRessource* message;
  };
  const Cas cas[] = {
      {"free place", E::Pose, 100, BD_ReponseOui, true, &SupGrillPlacementEffectueAvecSucces},
      {"occupant moved", E::Pose, 65, BD_ReponseOui, true, &SupGrillPlacementEffectueAvecSucces},
      {"answer no", E::Pose, 65, 7 /* no */, false, nullptr},
      {"locked occupant", E::Impose, 65, BD_ReponseOui, false, &SupGrillPresenceCoursVerrOuProtege},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // Rebuilds the fixture, so each case starts without the courses of the previous one. The last
    // case is taken down by the test framework itself.
    TearDown();
    SetUp();
    boites.clear();
    const uint32_t a = CoursDe30(22, 2);
    const uint32_t b = CoursDe30(k.placeOccupant, 2, k.etatOccupant);
    reponse = k.reponse;
    meilleure = 65;
    TGrilleZoom& g = Grille();
    TBlocShape* bloc = ShapeDuBloc(g, 1);
    ASSERT_NE(bloc, nullptr);
    QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
    TBlocDeplacement* cadre = g.BlocDeplacement();
    TBlocShape* s = cadre->ShapeCourante();
    ASSERT_NE(s, nullptr);
    const QPoint depart = s->rect().center();
    QTest::mousePress(s, Qt::LeftButton, {}, depart);
    // Two days and three places on from 22 is 65. The release only leaves the frame there;
    // PlacerEtAmenagerCours then takes the place from it.
    GlisserVers(s, depart + QPoint(2 * g.ColWidth(), 3 * g.RowHeight()));
    QTest::mouseRelease(s, Qt::LeftButton, {}, s->rect().center());
    ASSERT_EQ(cadre->Debut(), 65u);

    const bool fait = PlacerEtAmenagerCours(g);
    EXPECT_EQ(fait, k.place);
    EXPECT_EQ(PlaceDe(a), k.place ? 65u : 22u);
    // Only an occupant that stood at 65 has to move, and it must end up placed elsewhere, not
    // merely unplaced. In the other cases it keeps its place.
    if (k.place && k.placeOccupant == 65) {
      TypeCoursXi x{};
      ASSERT_TRUE(TCours::Lire(b, x));
      EXPECT_TRUE(EstPlace(x.etat) && x.place != 65) << "the occupant found another place";
    } else {
      EXPECT_EQ(PlaceDe(b), k.placeOccupant);
    }
    if (k.message) {
      EXPECT_TRUE(TexteVu(k.message->Texte())) << k.message->Texte();
    }
    // A locked occupant is refused before anything is asked, so the question must be missing in
    // that case and present in the other three, the one answered no included.
    EXPECT_EQ(TexteVu(SupGrillConfirmationPlacerEtAmenager.Texte()), k.etatOccupant == E::Pose)
        << "the question comes after the refusals";
  }
}

}  // namespace
}  // namespace vt::essai
