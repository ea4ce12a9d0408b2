// The grids' block menu repeats the course menu's "Cours permutables...":
// opened on a block, the entry is offered only while the course sheet holds
// one course that is no father, and lists the courses that could trade
// places with it at its place in the course dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/CoursNonPlacesALaPlace.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt::essai {
namespace {

const QString EntreeCoursPermutables = QString::fromUtf8("Cours permutables...");

class MenuBlocsPermutables : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    a = CoursPlace(22, 2);
    b = CoursPlace(44, 2);
    pere = Cours(Sem(1, 30), Sem(1, 30));
    fils = CoursPlace(66, 2);
    LierFils(pere, fils);
    vt::FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    avant = PortsGrilleCours();
    InstallerCoursNonPlacesDesGrilles();
    PortsCommandesCours() = {};
    auto& p = PortsCommandesCours();
    p.CoursPermutables = [this](uint32_t c, uint32_t place) {
      demandes.push_back({c, place});
      return std::vector<uint32_t>{b};
    };
    p.ChoisirCoursDansListe = [this](const std::vector<uint32_t>& c, const std::string&) {
      offerts = c;
      return std::optional<uint32_t>();
    };
    // The main menu's entries, and a block menu built from them as the
    // screens build theirs.
    AjouterMenusCours(&cours_, &fenetre_);
    contexte_ = std::make_unique<TMenuContextuel>(&blocs_);
    contexte_->AjouterElements(GroupesMenuBlocs);
    QObject::connect(&blocs_, &QMenu::aboutToShow, [this] { contexte_->Preparer(); });
  }
  void TearDown() override {
    blocs_.hide();
    PortsCommandesCours() = {};
    PortZoom() = {};
    InstallerPortsGrilleCours(std::move(avant));
    vt::FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    BaseGrille::TearDown();
  }
  TGrilleZoom& Grille() {
    TGrilleZoom& g = Emploi(prof, 700, 520);
    g.FicheCours = &vt::FicheCours();
    g.MenuBlocs = &blocs_;
    return g;
  }
  static TBlocShapeCours* Shape(TGrilleZoom& g, uint32_t cours) {
    for (int32_t i = 0; i < g.NombreLignes(); ++i) {
      int32_t position = 0;
      if (g.Ligne(i)->Blocs().ChercherBlocDuCours(cours, position))
        return static_cast<TBlocCours*>(g.Ligne(i)->Blocs().Bloc(position))->ShapeCours();
    }
    return nullptr;
  }
  // A right-click on the course's block; the block menu's entry then, or
  // null when no menu opened.
  QAction* OuvrirSur(TGrilleZoom& g, uint32_t cours) {
    blocs_.hide();
    TBlocShapeCours* s = Shape(g, cours);
    if (!s) return nullptr;
    const QPoint centre = s->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, centre, s->mapToGlobal(centre));
    QApplication::sendEvent(s, &e);
    if (!blocs_.isVisible()) return nullptr;
    for (QAction* x : blocs_.actions())
      if (x->text() == EntreeCoursPermutables) return x;
    return nullptr;
  }

  QWidget fenetre_;
  QMenu cours_;
  TQLPopupMenu blocs_;
  std::unique_ptr<TMenuContextuel> contexte_;
  TypePortsGrilleCours avant;
  std::vector<std::pair<uint32_t, uint32_t>> demandes;
  std::vector<uint32_t> offerts;
  uint32_t a = 0, b = 0, pere = 0, fils = 0;
};

TEST_F(MenuBlocsPermutables, OffertSurLeSeulCoursDeLaFiche) {
  TGrilleZoom& g = Grille();
  QTest::mouseClick(Shape(g, a), Qt::LeftButton, {}, Shape(g, a)->rect().center());
  ASSERT_EQ(CoursPermutableDeLaFiche(), a) << "the pressed block's course is the sheet's";
  QAction* entree = OuvrirSur(g, a);
  ASSERT_NE(entree, nullptr) << "the block menu repeats the entry";
  EXPECT_TRUE(entree->isEnabled());
  entree->trigger();
  EXPECT_EQ(demandes, (std::vector<std::pair<uint32_t, uint32_t>>{{a, 22}})) << "the course at its place";
  EXPECT_EQ(offerts, std::vector<uint32_t>{b}) << "listed in the course dialog";

  // Two courses in the sheet: nothing to exchange with, the entry is greyed,
  // and the main menu's entry does nothing either.
  QTest::mouseClick(Shape(g, b), Qt::LeftButton, Qt::ControlModifier, Shape(g, b)->rect().center());
  ASSERT_EQ(CoursFicheAvecPeres().size(), 2u);
  entree = OuvrirSur(g, b);
  ASSERT_NE(entree, nullptr);
  EXPECT_FALSE(entree->isEnabled());
  EXPECT_FALSE(ListerCoursPermutablesFiche());
  EXPECT_EQ(demandes.size(), 1u);
}

TEST_F(MenuBlocsPermutables, PasSurUnPere) {
  // The sheet holds a split course by its father: no single course to move.
  TypeFicheCours& fiche = vt::FicheCours();
  fiche.AjouterCours(pere, true, false, fiche.SemainesTraitement, true);
  fiche.AjouterCours(fils, true, false, fiche.SemainesTraitement, true);
  TGrilleZoom& g = Grille();
  QAction* entree = OuvrirSur(g, fils);
  ASSERT_NE(entree, nullptr) << "the son's block shows a course of the sheet";
  EXPECT_FALSE(entree->isEnabled());
  EXPECT_EQ(CoursPermutableDeLaFiche(), 0u);

  // The son alone is a course that can move.
  fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  fiche.AjouterCours(fils, true, false, fiche.SemainesTraitement, true);
  g.ActualiserBlocsCours({fils});
  entree = OuvrirSur(g, fils);
  ASSERT_NE(entree, nullptr);
  EXPECT_TRUE(entree->isEnabled());
  entree->trigger();
  EXPECT_EQ(demandes, (std::vector<std::pair<uint32_t, uint32_t>>{{fils, 66}}));
  EXPECT_EQ(offerts, std::vector<uint32_t>{b});
}

}  // namespace
}  // namespace vt::essai
