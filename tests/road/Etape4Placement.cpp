// Step 4: placement. On the courses tab's timetable, an unplaced course's
// frame dragged to a place its diagnosis forbids (refused, with the reason
// read), then to a free one and placed; another course placed and arranged
// from the course menu; the automatic placement of the extracted courses
// from its menu entry; the search for a solution of the failures.

#include <cstdio>

#include "solver/screens/EcransCalcul.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/PlacementALaMain.h"
#include "tests/road/Route.h"
#include "ui/grid/week/PlacementGrille.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::route {
namespace {

TEST_F(Route, Etape4_Placement) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 4), nullptr);
  ecran_->show();
  QApplication::setActiveWindow(ecran_);
  ASSERT_TRUE(CliquerAffichage(ecran_, "COURS", "GRILLEEDT")) << "the courses' timetable beside their list";
  ASSERT_TRUE(QTest::qWaitFor([] { return TFicheListeCours2::Instance() && TFicheAffichageGrilleZoom::Instance(); }, 5000));
  std::vector<std::pair<uint32_t, int32_t>> aPlacer = CoursNonPlaces();
  ASSERT_GE(aPlacer.size(), 2u) << "the base holds unplaced courses";

  // Dropped on a place the timetable's diagnosis marks impossible and
  // double-clicked: the program speaks before placing (its text kept);
  // answered "Non", the course stays unplaced. The course is the first whose
  // frame's day holds such a place: both bases the road walks have one (the
  // road's own by its teacher's unavailability on every day, step 2; the
  // converted sample base by its resources'), so the refusal always runs.
  uint32_t cours = 0, interdite = NombrePlaces();
  int32_t ligne = 0;
  TBlocDeplacement* cadre = nullptr;
  TypeCoursXi c{};
  for (const auto& [numero, rangee] : aPlacer) {
    cadre = Encadrer(numero, rangee);
    ASSERT_NE(cadre, nullptr) << "the course's frame on the timetable";
    ASSERT_TRUE(TCours::Lire(numero, c));
    interdite = PlaceDuJour(cadre, c.duree, false);
    cours = numero;
    ligne = rangee;
    if (interdite < NombrePlaces()) break;
  }
  Capturer(4, "cours-choisi");
  ASSERT_LT(interdite, NombrePlaces()) << "no unplaced course has a forbidden place in its frame's day";
  const uint32_t duree = c.duree;
  Glisser(cadre, int32_t(interdite) - int32_t(cadre->Debut()));
  EXPECT_EQ(cadre->Debut(), interdite);
  messages.clear();
  reponse = "Non";
  DoubleCliquer(cadre);
  Attendre();
  ASSERT_FALSE(messages.empty()) << "a refusal tells why";
  // Why the place is not free, in the refusal or in the question.
  bool raison = false;
  for (const TChaineRessource* r :
       {&SupGrillPresenceCoursVerrOuProtege, &SupGrillPasAssezSallesLibresPourGroupe, &SupGrillProvoquerDepositionnement,
        &SupGrillSurBloquant, &SupGrillSurBloquants, &SupGrillSurFerie, &SupGrillSurFeries, &SupGrillSurTolere})
    raison |= messages.front().find(r->Texte()) != std::string::npos;
  EXPECT_TRUE(raison) << messages.front();
  std::fprintf(stderr, "refused at place %u: %s\n", interdite, messages.front().c_str());
  EXPECT_FALSE(CoursPlace(cours)) << "refused at place " << interdite << ": " << messages.front();
  Capturer(4, "place-interdite");
  cadre = Encadrer(cours, ligne);
  ASSERT_NE(cadre, nullptr);

  // Dropped on a free place and double-clicked, "Oui" to the question: placed there.
  const uint32_t libre = PlaceDuJour(cadre, duree, true);
  ASSERT_LT(libre, NombrePlaces()) << "a free place in the frame's day";
  Glisser(cadre, int32_t(libre) - int32_t(cadre->Debut()));
  EXPECT_EQ(cadre->Debut(), libre);
  reponse = "Oui";
  messages.clear();
  DoubleCliquer(cadre);
  ASSERT_TRUE(QTest::qWaitFor([cours] { return CoursPlace(cours); }, 5000))
      << (messages.empty() ? "no question" : messages.back());
  ASSERT_TRUE(TCours::Lire(cours, c));
  EXPECT_EQ(uint32_t(c.place), libre);
  Noter("cours-place", std::to_string(cours) + "=" + std::to_string(libre));
  Capturer(4, "place-libre");

  // The next unplaced course, its frame moved to a free place, then
  // "Placer et aménager" from the course menu.
  aPlacer = CoursNonPlaces();
  ASSERT_FALSE(aPlacer.empty());
  const auto [autreCours, autreLigne] = aPlacer.front();
  cadre = Encadrer(autreCours, autreLigne);
  ASSERT_NE(cadre, nullptr);
  ASSERT_TRUE(TCours::Lire(autreCours, c));
  const uint32_t visee = PlaceDuJour(cadre, c.duree, true);
  if (visee < NombrePlaces()) Glisser(cadre, int32_t(visee) - int32_t(cadre->Debut()));
  messages.clear();
  reponse = "Oui";
  Choisir("Cours", "Placer et aménager");
  ASSERT_TRUE(QTest::qWaitFor([this] { return messages.size() >= 2; }, 60000))
      << "the question, then the outcome: " << (messages.empty() ? "" : messages.back());
  EXPECT_TRUE(messages.back().find(SupGrillPlacementEffectueAvecSucces.Texte()) != std::string::npos ||
              messages.back().find(SupGrillPasSolutionCoursPasPlace.Texte()) != std::string::npos)
      << messages.back();
  if (CoursPlace(autreCours) && TCours::Lire(autreCours, c))
    Noter("cours-place", std::to_string(autreCours) + "=" + std::to_string(uint32_t(c.place)));
  Capturer(4, "placer-et-amenager");

  // The automatic placement of the extracted courses, from its entry.
  TFicheCalcul* calcul = programme.application.FicheCalcul();
  Choisir("Cours", "Calculateur...");
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return calcul->isVisible(); }, 5000));
  uint32_t places = 0;
  for (uint32_t n : CoursDeLaBase()) places += CoursPlace(n);
  // A skinned button takes a click only in the active window.
  QApplication::setActiveWindow(calcul);
  QTest::mouseClick(calcul->BoutonLancerCalcul(), Qt::LeftButton);
  // The calculation runs inside the click, the window's gauges following it.
  ASSERT_TRUE(QTest::qWaitFor([calcul] { return !calcul->EnCours(); }, 120000)) << "the calculation ended";
  Attendre();
  uint32_t placesApres = 0;
  for (uint32_t n : CoursDeLaBase()) placesApres += CoursPlace(n);
  const uint32_t tous = uint32_t(CoursDeLaBase().size());
  if (places < tous) {
    EXPECT_GT(placesApres, places) << "the calculation placed courses";
  }
  Capturer(4, "calculateur", calcul);
  calcul->hide();

  // The failures' solution search, from its entry: its window shows what it found.
  TFicheSolutioneur* solution = programme.application.FicheSolutioneur();
  Choisir("Cours", "Recherche de solution des échecs...");
  ASSERT_TRUE(QTest::qWaitFor([solution] { return solution->isVisible(); }, 5000));
  if (solution->BtnLancer()->isEnabled()) {
    QApplication::setActiveWindow(solution);
    QTest::mouseClick(solution->BtnLancer(), Qt::LeftButton);
    // The search runs inside the click, its window following it.
    ASSERT_TRUE(QTest::qWaitFor([solution] { return solution->BtnLancer()->isEnabled(); }, 120000))
        << "the search ended";
  }
  Capturer(4, "echecs", solution);
  solution->hide();
  Attendre();
  Capturer(4, "placement");
  // Where the placed courses stand once the calculation and the
  // rearranging have moved them: the last place noted for a course is the
  // one the last step checks.
  for (uint32_t n : CoursDeLaBase()) {
    TypeCoursXi lu{};
    if (CoursPlace(n) && TCours::Lire(n, lu)) Noter("cours-place", std::to_string(n) + "=" + std::to_string(uint32_t(lu.place)));
  }
  Enregistrer();
}

}  // namespace
}  // namespace vt::route
