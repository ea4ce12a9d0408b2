#pragma once
// What the program's tests of placing a course by hand share: the sample
// base opened, its courses' timetable beside their list reached with
// clicks, a course chosen by its row and its frame dragged as the road does
// it, and where a frame's day is free or not for its course.

#include <QApplication>
#include <QTest>
#include <string>

#include "domain/placement/Diagnostics.h"
#include "tests/app/FenetresDePlacementEssai.h"
#include "tests/road/PlacementALaMain.h"

namespace vt::essai {

class PlacementALaMain : public FenetresDePlacement {
 protected:
  // The session on the sample base, its main window active on the courses'
  // timetable.
  bool OuvrirLesCours(Programme& programme) {
    if (!Ouvrir(programme)) return false;
    ecran_->show();
    QApplication::setActiveWindow(ecran_);
    // The courses' tab, a painted control of the tab strip, clicked where it stands.
    TOnglets& onglets = ecran_->GroupePrincipal().Onglets();
    QTest::mouseClick(ecran_->ControleOnglets()->OngletDe(onglets.Rechercher("COURS")), Qt::LeftButton, {},
                      QPoint(6, 8));
    Attendre();
    if (!CliquerAffichage("GRILLEEDT", "COURS")) return false;
    return QTest::qWaitFor([] { return TFicheListeCours2::Instance() && TFicheAffichageGrilleZoom::Instance(); },
                           5000);
  }
  // A place of the frame's day that its course may not take on any of the
  // weeks processed (a resource unavailable or busy there); the number of
  // places when none.
  static uint32_t PlaceBloquee(TBlocDeplacement* cadre, uint32_t duree) {
    const TKvdJourneeRessource* jour = cadre->Ligne();
    const TDiagnostics* d = DiagnosticsCourants();
    const uint32_t fin = jour->PremierePlace() + uint32_t(jour->PlacesParJour());
    for (uint32_t p = jour->PremierePlace(); d && p + duree <= fin; ++p)
      if (p != cadre->Debut() && !route::Grille()->PlacePossible(p) && p < d->NombrePlaces() &&
          !d->SemainesOccupees(p, 0).EstVide())
        return p;
    return NombrePlaces();
  }
  // The session opened on the courses' timetable, then the first unplaced
  // course whose frame's day holds a blocked place framed and its frame
  // dragged there; nullptr (a failure) when no course has one.
  TBlocDeplacement* SurUnePlaceBloquee(Programme& programme, uint32_t& cours) {
    if (!OuvrirLesCours(programme)) {
      ADD_FAILURE() << "the courses' timetable";
      return nullptr;
    }
    for (const auto& [numero, rangee] : route::CoursNonPlaces()) {
      TBlocDeplacement* cadre = route::Encadrer(numero, rangee);
      TypeCoursXi c{};
      if (!cadre || !TCours::Lire(numero, c)) continue;
      const uint32_t bloquee = PlaceBloquee(cadre, c.duree);
      if (bloquee >= NombrePlaces()) continue;
      cours = numero;
      route::Glisser(cadre, int32_t(bloquee) - int32_t(cadre->Debut()));
      EXPECT_EQ(cadre->Debut(), bloquee);
      return cadre;
    }
    ADD_FAILURE() << "the sample base has no unplaced course with a blocked place in its day";
    return nullptr;
  }
  static bool CoursPlace(uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) && c.place < NombrePlaces() && EstPlace(c.etat);
  }
};

}  // namespace vt::essai
