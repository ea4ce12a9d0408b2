// What the timetable tells the planner who dropped a course's frame, and
// the best-place marker's double click, in the program: a frame let go
// elsewhere says what its double click does (and, on a place that is not
// free, why); a double click on the hatched marker places the course there.

#include <QTest>
#include <QWindow>

#include "tests/AttenteQt.h"
#include "tests/Captures.h"
#include "tests/app/PlacementALaMainEssai.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/PlacementGrille.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt::essai {
namespace {

class DepotDuCadreALaSouris : public PlacementALaMain {};

// Let go on a blocked place, the red frame tells at once, in a balloon
// beside it and in its hint, that a double click places the course there
// and what stands in the way; let go on a free place, only the action.
TEST_F(DepotDuCadreALaSouris, LeCadreLacheDitLEtapeSuivante) {
  Programme programme;
  uint32_t cours = 0;
  TBlocDeplacement* cadre = SurUnePlaceBloquee(programme, cours);
  ASSERT_NE(cadre, nullptr);
  EXPECT_FALSE(cadre->Possible);
  auto* forme = qobject_cast<TBlocShapeDeplacement*>(cadre->ShapeCourante());
  ASSERT_NE(forme, nullptr);
  VT_ATTENDRE_VRAI(!forme->toolTip().isEmpty(), 2000);
  const std::string hint = forme->toolTip().toStdString();
  EXPECT_EQ(hint.rfind(SupGrillEtapePlacer.Texte(), 0), 0u) << hint;
  EXPECT_NE(hint.find(SupGrillEtapePlaceNonLibre.Texte()), std::string::npos) << hint;
  const size_t why = hint.find(SupGrillEtapePlaceNonLibre.Texte());
  EXPECT_GT(hint.size(), why + SupGrillEtapePlaceNonLibre.Texte().size() + 2) << "no reason named: " << hint;
  // The balloon said it at the drop (it goes at the next event that hides
  // hints, which a platform without windows may send at once).
  ASSERT_NE(forme->Bulle(), nullptr) << "nothing said at the drop";
  EXPECT_EQ(forme->Bulle()->Texte(), forme->toolTip());
  GarderCapture(ecran_->grab(), "vt-depot-place-bloquee.png");
  EXPECT_FALSE(CoursPlace(cours));

  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const uint32_t libre = route::PlaceDuJour(cadre, c.duree, true);
  ASSERT_LT(libre, NombrePlaces());
  route::Glisser(cadre, int32_t(libre) - int32_t(cadre->Debut()));
  VT_ATTENDRE_EGAL(forme->toolTip().toStdString(), SupGrillEtapePlacer.Texte(), 2000);
}

// The frame moved off the best place leaves the hatched marker there; a
// double click on the marker asks, as the frame's own does, and "Oui"
// places the course on the marker's place.
TEST_F(DepotDuCadreALaSouris, UnDoubleClicSurLeRepereHachurePlaceLeCours) {
  Programme programme;
  ASSERT_TRUE(OuvrirLesCours(programme));
  const auto nonPlaces = route::CoursNonPlaces();
  ASSERT_FALSE(nonPlaces.empty());
  TBlocDeplacement* cadre = nullptr;
  TBlocMeilleurePlace* repere = nullptr;
  uint32_t cours = 0, ailleurs = NombrePlaces();
  for (const auto& [numero, rangee] : nonPlaces) {
    cadre = route::Encadrer(numero, rangee);
    ASSERT_NE(cadre, nullptr);
    repere = route::Grille()->BlocMeilleurePlace();
    TypeCoursXi c{};
    ASSERT_TRUE(TCours::Lire(numero, c));
    // A best place on the frame's row, and another free place to move the frame to.
    if (!repere || repere->NombreCours() == 0 || repere->Debut() >= NombrePlaces() || !repere->Possible) continue;
    cours = numero;
    const TKvdJourneeRessource* jour = cadre->Ligne();
    for (uint32_t p = jour->PremierePlace(); p + c.duree <= jour->PremierePlace() + uint32_t(jour->PlacesParJour());
         ++p)
      if (p + c.duree <= repere->Debut() || p >= repere->Debut() + c.duree)
        if (route::Grille()->PlacePossible(p)) {
          ailleurs = p;
          break;
        }
    if (ailleurs < NombrePlaces()) break;
  }
  ASSERT_LT(ailleurs, NombrePlaces()) << "an unplaced course with a best place and another free place";
  const uint32_t meilleure = repere->Debut();
  route::Glisser(cadre, int32_t(ailleurs) - int32_t(cadre->Debut()));
  ASSERT_EQ(cadre->Debut(), ailleurs);
  ASSERT_TRUE(repere->EstVisible()) << "the marker shows where the frame left";
  QWidget* hachure = repere->ShapeCourante();
  ASSERT_NE(hachure, nullptr);
  EXPECT_FALSE(hachure->toolTip().isEmpty());
  messages.clear();
  // Its first button, "Oui".
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {},
                     hachure->mapTo(ecran_, hachure->rect().center()));
  VT_ATTENDRE_VRAI(CoursPlace(cours), 5000);
  EXPECT_EQ(messages.size(), 1u) << "the placement's question";
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  EXPECT_EQ(uint32_t(c.place), meilleure);
}

}  // namespace
}  // namespace vt::essai
