#pragma once
// The teachers tab of the program on the small base, with what the tests of
// its grids share: a display shown by its name over its list's first row,
// a course's block found where the grid draws it and pressed, the
// base's locked course.

#include <QStackedWidget>
#include <QTest>

#include "domain/acces/AccesCours.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {

class GrillesDuProgramme : public ListeProfesseurs {
 protected:
  // The display shown by its name, then its list's first row (the
  // teachers' on the teachers' tab) clicked where it is drawn; the display's first grid shown, nullptr when none.
  TGrilleZoom* Montrer(const std::string& nom) {
    if (!ecran_->AfficherParNom(nom)) {
      ADD_FAILURE() << "no display " << nom;
      return nullptr;
    }
    Attendre();
    EXPECT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) << "placement still running";
    QWidget* page = ecran_->Pages() ? ecran_->Pages()->currentWidget() : nullptr;
    if (!page) return nullptr;
    for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>()) {
      if (!l->isVisible() || !l->Liste() || !l->Liste()->isVisible()) continue;
      TKvdStringList* k = l->Liste();
      Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols(), k->FixedRows()).center());
      break;
    }
    Attendre(300);
    for (TGrilleZoom* g : page->findChildren<TGrilleZoom*>())
      if (g->isVisible()) return g;
    return nullptr;
  }
  // The point of the screen where the grid draws that course's block, a
  // null point when it draws none.
  static QPoint Bloc(TGrilleZoom* g, uint32_t cours) {
    for (TBlocShapeCours* s : g->findChildren<TBlocShapeCours*>()) {
      uint32_t c = 0;
      const QPoint centre = s->RectangleContenu().center();
      if (s->isVisible() && s->CoursSousPoint(centre, c) && c == cours) return s->mapToGlobal(centre);
    }
    return {};
  }
  // The base's locked course.
  static uint32_t CoursVerrouille() {
    for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours); ++rang) {
      TypeCoursXi c{};
      const uint32_t n = XiArticleDeRang(XiCours, rang, 0);
      if (TCours::Lire(n, c) && c.etat == uint8_t(TypeEtatCours::Impose)) return n;
    }
    return 0;
  }
  // The session opened, then the display shown over the teachers' first
  // row; the base's locked course.
  TGrilleZoom* OuvrirSur(Programme& programme, const std::string& nom, uint32_t& cours) {
    if (!Ouvrir(programme)) return nullptr;
    cours = CoursVerrouille();
    EXPECT_NE(cours, 0u) << "a locked course in the base";
    return cours ? Montrer(nom) : nullptr;
  }
  void Presser(QPoint ecran) {
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ecran_->mapFromGlobal(ecran));
    Attendre();
  }
};

}  // namespace vt::essai
