// Step 4: placement. On the courses tab's timetable, an unplaced course's
// frame dragged to a place its diagnosis forbids (refused, with the reason
// read), then to a free one and placed; another course placed and arranged
// from the course menu; the automatic placement of the extracted courses
// from its menu entry; the search for a solution of the failures.

#include <QMouseEvent>

#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "solver/screens/EcransCalcul.h"
#include <cstdio>

#include "tests/road/CoursEtVues.h"
#include "tests/road/Route.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::route {
namespace {

// The first grid of the courses' timetable.
TGrilleZoom* Grille() { return TFicheAffichageGrilleZoom::Instance()->Grille(1)->Grille(); }

// The courses with a duration the list shows unplaced, in its order.
std::vector<std::pair<uint32_t, int32_t>> CoursNonPlaces() {
  std::vector<std::pair<uint32_t, int32_t>> cours;
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  for (uint32_t r = 1; int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r) {
    TypeCoursXi c{};
    const uint32_t n = TFicheListeCours2::CoursDeLaLigne(r);
    if (n && TCours::Lire(n, c) && c.place >= NombrePlaces() && c.duree > 0)
      cours.emplace_back(n, liste->FixedRows() + int32_t(r) - 1);
  }
  return cours;
}
// The course's row clicked; its frame on the timetable's first grid.
TBlocDeplacement* Encadrer(uint32_t cours, int32_t ligne) {
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(1, ligne).center());
  TGrilleZoom* grille = Grille();
  if (!QTest::qWaitFor([grille, cours] {
        return grille->isVisible() && grille->BlocDeplacement() && grille->BlocDeplacement()->EstVisible() &&
               grille->BlocDeplacement()->NumeroCours == cours;
      }, 5000))
    return nullptr;
  return grille->BlocDeplacement();
}
// The frame pressed, dragged by steps and released `pas` places further,
// each event sent to the frame's shape where the mouse stands (the shape
// follows the mouse, the press holds it).
void Glisser(TBlocDeplacement* cadre, int32_t pas) {
  TGrilleZoom* grille = Grille();
  QWidget* forme = cadre->ShapeCourante();
  const bool vertical = grille->Orientation() == 2;
  const QPoint decalage = vertical ? QPoint(0, pas * grille->RowHeight()) : QPoint(pas * grille->ColWidth(), 0);
  const QPoint prise = forme->mapToGlobal(forme->rect().center());
  auto envoyer = [forme](QEvent::Type type, QPoint global, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
    QMouseEvent e(type, forme->mapFromGlobal(global), global, bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(forme, &e);
  };
  envoyer(QEvent::MouseButtonPress, prise, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i) envoyer(QEvent::MouseMove, prise + decalage * i / 4, Qt::NoButton, Qt::LeftButton);
  envoyer(QEvent::MouseButtonRelease, prise + decalage, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
}
// A double click on the frame where it stands.
void DoubleCliquer(TBlocDeplacement* cadre) {
  QWidget* forme = cadre->ShapeCourante();
  QTest::mouseDClick(forme, Qt::LeftButton, {}, forme->rect().center());
}
// A place of the frame's day, other than where it stands, that the
// grid's diagnosis says possible (or not); the number of places when none.
uint32_t PlaceDuJour(TBlocDeplacement* cadre, uint32_t duree, bool possible) {
  const TKvdJourneeRessource* jour = cadre->Ligne();
  const uint32_t fin = jour->PremierePlace() + uint32_t(jour->PlacesParJour());
  for (uint32_t p = jour->PremierePlace(); p + duree <= fin; ++p)
    if (p != cadre->Debut() && Grille()->PlacePossible(p) == possible) return p;
  return NombrePlaces();
}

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
  // answered "Non", the course stays unplaced.
  const auto [cours, ligne] = aPlacer.front();
  TBlocDeplacement* cadre = Encadrer(cours, ligne);
  Capturer(4, "cours-choisi");
  ASSERT_NE(cadre, nullptr) << "the course's frame on the timetable";
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const uint32_t duree = c.duree;
  const uint32_t interdite = PlaceDuJour(cadre, duree, false);
  if (interdite < NombrePlaces()) {
    Glisser(cadre, int32_t(interdite) - int32_t(cadre->Debut()));
    EXPECT_EQ(cadre->Debut(), interdite);
    messages.clear();
    reponse = "Non";
    DoubleCliquer(cadre);
    Attendre();
    EXPECT_FALSE(messages.empty()) << "a refusal tells why";
    EXPECT_FALSE(CoursPlace(cours)) << "refused at place " << interdite << ": " << (messages.empty() ? "" : messages.front());
    Capturer(4, "place-interdite");
    cadre = Encadrer(cours, ligne);
    ASSERT_NE(cadre, nullptr);
  } else {
    // The road's own base may have no forbidden place on that day (its
    // resources have no unavailability yet): the refusal is then walked on
    // the converted sample base only.
    std::fprintf(stderr, "no forbidden place in the frame's day\n");
  }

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
