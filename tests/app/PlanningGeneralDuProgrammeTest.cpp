// The plannings of the program reached as a planner reaches them: the
// courses tab's general planning filled with the resources of a clicked
// course by its "Cours" button, and the teachers' planning over the
// teachers' first row; a course's block pressed and dragged where it is
// drawn. The small base's locked course takes one place.

#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/fiche/FicheCours.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "tests/AttenteQt.h"
#include "tests/app/GrillesDuProgrammeEssai.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class PlanningsDuProgramme : public GrillesDuProgramme {
 protected:
  // The session opened and the display shown over its list's first row;
  // on the general planning, then, its "Cours" button clicked, which gives
  // it the rows of that course's resources. The display's grid, nullptr
  // when it shows none; the base's locked course.
  TGrilleZoom* OuvrirPlanning(Programme& programme, const std::string& nom, uint32_t& cours) {
    TGrilleZoom* g = OuvrirSur(programme, nom, cours);
    TFicheAffichagePlanningGeneral* general = TFicheAffichagePlanningGeneral::Instance();
    if (!general || !cours) return g;
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(ecran_);
    TQLbsSkinButton* b = general->BoutonCours();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    Attendre(300);
    EXPECT_FALSE(general->RessourcesAffichees().empty()) << "the clicked course's resources";
    return general->Grille()->isVisible() ? general->Grille() : nullptr;
  }
  // The middle of the frame of the course picked on the grid, as the
  // planner sees it; a null point when none stands.
  static QPoint Cadre(TGrilleZoom* g) {
    for (TBlocShapeDeplacement* s : g->findChildren<TBlocShapeDeplacement*>())
      if (s->isVisible()) return s->mapToGlobal(QPoint(s->width() / 2, s->height() / 2));
    return {};
  }
  static TypeCoursXi Lire(uint32_t cours) {
    TypeCoursXi c{};
    TCours::Lire(cours, c);
    return c;
  }
  QPoint Fenetre(QPoint ecran) const { return ecran_->mapFromGlobal(ecran); }
  // A point of the screen over a free cell of the grid's first row.
  static QPoint CelluleLibre(TGrilleZoom* g) {
    for (int32_t y = 2; y < g->height(); y += 4)
      for (int32_t x = 2; x < g->width(); x += 4) {
        const QPoint ecran = g->mapToGlobal(QPoint(x, y));
        TCoordonneeGrille c;
        double fx = 0, fy = 0;
        uint32_t place = 0;
        if (g->CelluleDuPointEcran(ecran, c, fx, fy) && c.Row == 0 && g->PlaceDeCellule(c.Col, c.Row, place) &&
            g->SourisHorsBlocs(ecran))
          return ecran;
      }
    return {};
  }
};

const char* const Plannings[] = {"PRINCIPAL.COURS.PLANNINGRESS", "PRINCIPAL.PROFESSEURS.PLANNINGRESS"};

// A press on a course's block of the general planning, or of a teacher's
// planning, puts that course on the course sheet, as on the timetables: the
// block showed its frame, but the plannings' grid knew no course sheet, so
// the sheet kept what it held and the sheet's commands worked on that.
TEST_F(PlanningsDuProgramme, UnBlocPresseChoisitSonCours) {
  for (const char* nom : Plannings) {
    SCOPED_TRACE(nom);
    Programme programme;
    uint32_t cours = 0;
    TGrilleZoom* g = OuvrirPlanning(programme, nom, cours);
    ASSERT_NE(g, nullptr);
    const QPoint bloc = Bloc(g, cours);
    ASSERT_FALSE(bloc.isNull()) << "the locked course's block";
    Presser(bloc);
    EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours});
    EXPECT_FALSE(Cadre(g).isNull()) << "the course's frame";
    ecran_->FermerSansQuestion();
  }
}

// A one-place block dragged from its middle moves: the frame goes with the
// mouse and the course keeps its duration. Its two end zones covered the
// whole block, so the drag stretched it and asked to confirm a new
// duration instead.
TEST_F(PlanningsDuProgramme, UnBlocDUnePlaceSeDeplaceDepuisSonMilieu) {
  for (const char* nom : Plannings) {
    SCOPED_TRACE(nom);
    Programme programme;
    uint32_t cours = 0;
    TGrilleZoom* g = OuvrirPlanning(programme, nom, cours);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Lire(cours).duree, 1u) << "a one-place course";
    const uint32_t place = Lire(cours).place;
    const QPoint bloc = Bloc(g, cours);
    ASSERT_FALSE(bloc.isNull());
    Presser(bloc);
    const QPoint depart = Cadre(g);
    ASSERT_FALSE(depart.isNull());
    TNetBase* base = NetBaseApplication(0);
    ASSERT_NE(base, nullptr);
    base->SessionDeTravail()->MarquerEnregistre();
    messages.clear();
    const QPoint arrivee = depart + QPoint(2 * g->ColWidth(), 0);
    QTest::mousePress(ecran_->windowHandle(), Qt::LeftButton, {}, Fenetre(depart));
    QTest::mouseMove(ecran_->windowHandle(), Fenetre(arrivee));
    Attendre(100);
    QTest::mouseRelease(ecran_->windowHandle(), Qt::LeftButton, {}, Fenetre(arrivee));
    Attendre(300);
    EXPECT_TRUE(messages.empty()) << messages.front();
    TBlocDeplacement* d = g->BlocDeplacement();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Mode, 0u) << "a move, not a stretch";
    EXPECT_EQ(d->Duree(), 1);
    EXPECT_EQ(d->Debut(), place + 2) << "the frame followed the mouse";
    // The move stays a candidate until a double click: the course is as it was.
    EXPECT_EQ(Lire(cours).duree, 1u);
    EXPECT_EQ(Lire(cours).place, place);
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
    ecran_->FermerSansQuestion();
  }
}

// The row menu of the general and teachers' plannings, and their title's
// configuration button: each opens the planning's configuration, and the
// menu offers the row resource's unplaced courses. Neither planning had a
// row menu, and the button did nothing.
TEST_F(PlanningsDuProgramme, LeMenuDUneLigneEtLeBoutonDuTitreConfigurent) {
  for (const char* nom : Plannings) {
    SCOPED_TRACE(nom);
    Programme programme;
    uint32_t cours = 0;
    TGrilleZoom* g = OuvrirPlanning(programme, nom, cours);
    ASSERT_NE(g, nullptr);
    std::vector<std::string> fenetres;
    QTimer fermeur;
    fermeur.setInterval(30);
    QObject::connect(&fermeur, &QTimer::timeout, [&fenetres] {
      if (auto* d = qobject_cast<TFicheConfigurationPlanning*>(QApplication::activeModalWidget())) {
        fenetres.push_back(d->windowTitle().toStdString());
        d->reject();
      }
    });
    fermeur.start();
    const QPoint libre = CelluleLibre(g);
    ASSERT_FALSE(libre.isNull());
    std::vector<std::string> entrees;
    ASSERT_TRUE(ClicDroitPuis(libre, Q(EcrAffPlanningConfigurer), &entrees)) << "no menu, or no such entry";
    ASSERT_EQ(entrees.size(), 2u) << entrees.front();
    EXPECT_EQ(entrees[0], EcrAffPlanningConfigurer.Texte());
    EXPECT_EQ(entrees[1].substr(0, SupConstCours_non_places4.Texte().size()), SupConstCours_non_places4.Texte());
    VT_ATTENDRE_EGAL(fenetres.size(), 1u, 3000);
    EXPECT_EQ(fenetres.front(), EcrChoixAffichagePlanningTitreFenetre.Texte());

    QWidget* cadre = g->parentWidget();
    TQLFlatBoutonImage* bouton = nullptr;
    for (auto* t : cadre->findChildren<TQLSkinPanelTitre*>())
      if (t->BoutonConfigurationControle() && t->BoutonConfigurationControle()->isVisible())
        bouton = t->BoutonConfigurationControle();
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    VT_ATTENDRE_EGAL(fenetres.size(), 2u, 3000);
    EXPECT_TRUE(messages.empty()) << messages.front();
    fermeur.stop();
    ecran_->FermerSansQuestion();
  }
}

}  // namespace
}  // namespace vt::essai
