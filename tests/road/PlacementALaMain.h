#pragma once
// A course placed by hand on the courses tab's timetable, as the road's
// placement step and the road's benchmark do it: its row of the course list
// clicked, its frame dragged along its day by mouse events and
// double-clicked.

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>
#include <cstdint>
#include <utility>
#include <vector>

#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/road/CoursEtVues.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"

namespace vt::route {

// The first grid of the courses' timetable.
inline TGrilleZoom* Grille() { return TFicheAffichageGrilleZoom::Instance()->Grille(1)->Grille(); }

// The courses with a duration the list shows unplaced, in its order.
inline std::vector<std::pair<uint32_t, int32_t>> CoursNonPlaces() {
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
inline TBlocDeplacement* Encadrer(uint32_t cours, int32_t ligne) {
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  // A row below the list's view is brought into it by the mouse wheel, as a
  // planner scrolls a long list.
  QWidget* vue = liste->viewport();
  for (int i = 0; i < 5000 && ligne >= liste->LigneHaut() + liste->VisibleRowCount() - 1; ++i) {
    const int32_t avant = liste->LigneHaut();
    const QPointF centre(vue->rect().center());
    QWheelEvent roue(centre, vue->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(vue, &roue);
    if (liste->LigneHaut() == avant) break;
  }
  QTest::mouseClick(vue, Qt::LeftButton, {}, liste->RectangleCellule(1, ligne).center());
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
inline void Glisser(TBlocDeplacement* cadre, int32_t pas) {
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
inline void DoubleCliquer(TBlocDeplacement* cadre) {
  QWidget* forme = cadre->ShapeCourante();
  QTest::mouseDClick(forme, Qt::LeftButton, {}, forme->rect().center());
}
// A place of the frame's day, other than where it stands, that the
// grid's diagnosis says possible (or not); the number of places when none.
inline uint32_t PlaceDuJour(TBlocDeplacement* cadre, uint32_t duree, bool possible) {
  const TKvdJourneeRessource* jour = cadre->Ligne();
  const uint32_t fin = jour->PremierePlace() + uint32_t(jour->PlacesParJour());
  for (uint32_t p = jour->PremierePlace(); p + duree <= fin; ++p)
    if (p != cadre->Debut() && Grille()->PlacePossible(p) == possible) return p;
  return NombrePlaces();
}

}  // namespace vt::route
