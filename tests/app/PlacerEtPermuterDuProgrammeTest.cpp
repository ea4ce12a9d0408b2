// The courses menu's "Placer et aménager" and "Permutations dans l'emploi du
// temps..." chosen over a clicked row of the displays that show a grid, and
// the timetable grid's own right-click menu on a free cell: each either does
// its work or tells the planner why it does not, and changes nothing it was
// not asked to.

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <map>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include <QStackedWidget>
#include "domain/fiche/FicheCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/PlacerEtAmenager.h"

namespace vt::essai {
namespace {

class PlacerEtPermuterDuProgramme : public ListeProfesseurs {
 protected:
  // The display shown by its name, then the first data row of its list
  // clicked where it is drawn; false when the list has no data row.
  bool MontrerEtCliquer(const std::string& nom) {
    if (!ecran_->AfficherParNom(nom)) {
      ADD_FAILURE() << "no display " << nom;
      return false;
    }
    Attendre();
    EXPECT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) << "placement still running";
    QWidget* page = ecran_->Pages() ? ecran_->Pages()->currentWidget() : nullptr;
    if (!page) return false;
    for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>()) {
      if (!l->isVisible() || !l->Liste() || !l->Liste()->isVisible()) continue;
      TKvdStringList* k = l->Liste();
      if (k->RowCount() <= k->FixedRows()) return false;
      Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols(), k->FixedRows()).center());
      Attendre();
      return true;
    }
    return false;
  }
  // The entry chosen with the mouse; the one message it gave, empty when it
  // gave none or more than one.
  std::string SeulMessage(const char* entree) {
    messages.clear();
    Choisir(ecran_, entree);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.empty(); }, 5000)) << "no message from " << entree;
    Attendre(300);
    EXPECT_EQ(messages.size(), 1u);
    return messages.size() == 1 ? messages.front() : std::string();
  }
  // The places of the grid's free cells, each with a point of the window
  // where it is drawn: the cells a right-click opens the grid's own menu on.
  std::map<uint32_t, QPoint> CellulesLibres(TGrilleZoom* g) {
    std::map<uint32_t, QPoint> libres;
    for (int32_t y = 2; y < g->height(); y += 6)
      for (int32_t x = 2; x < g->width(); x += 6) {
        const QPoint ecran = g->mapToGlobal(QPoint(x, y));
        TCoordonneeGrille c;
        double fx = 0, fy = 0;
        uint32_t place = 0;
        if (!g->CelluleDuPointEcran(ecran, c, fx, fy) || !g->PlaceDeCellule(c.Col, c.Row, place) || !place) continue;
        if (g->SourisHorsBlocs(ecran) && !libres.count(place)) libres[place] = ecran;
      }
    return libres;
  }
  // A right-click on the grid at that point, then its entry clicked where
  // the menu draws it: "clicked", "disabled" (its grey is the answer), or
  // what kept it from being reached. A window the entry opens, other than a
  // message, is noted in fenetres and closed.
  std::vector<std::string> fenetres;
  std::string ClicDroitPuis(const QPoint& ecran, const std::string& entree) {
    QWidget* fenetre = ecran_->window();
    QCursor::setPos(ecran);
    std::string issue = "no menu";
    QTimer t, fermeur;
    t.setInterval(30);
    fermeur.setInterval(30);
    QObject::connect(&fermeur, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || qobject_cast<TQLBoiteMessageSkinnee*>(m)) return;
      fenetres.push_back(m->metaObject()->className());
      m->close();
    });
    QObject::connect(&t, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      t.stop();
      issue = "no entry";
      for (QAction* a : menu->actions()) {
        if (a->text().toStdString() != entree) continue;
        if (!a->isEnabled()) {
          issue = "disabled";
          break;
        }
        issue = "clicked";
        fermeur.start();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return;
      }
      menu->close();
    });
    t.start();
    QTest::mouseClick(fenetre->windowHandle(), Qt::RightButton, {}, fenetre->mapFromGlobal(ecran));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.isActive(); }, 3000)) << "no right-click menu";
    Attendre(200);
    fermeur.stop();
    return issue;
  }
};

// A row clicked on a display whose grid frames no course: the grid shows a
// resource's timetable, not a course to place. The planner is told to pick
// one on the grid, and the base stays as it was. With a course's row
// clicked on the courses' timetable, the course is framed and the command
// asks its question instead (answered no: nothing more).
TEST_F(PlacerEtPermuterDuProgramme, PlacerEtAmenagerSansCoursChoisiLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  base->SessionDeTravail()->MarquerEnregistre();
  for (const char* affichage :
       {"PRINCIPAL.PROFESSEURS.GRILLEEDT", "PRINCIPAL.PROFESSEURS.PLANNINGJOUR", "PRINCIPAL.PROFESSEURS.PLANNINGHEBDO",
        "PRINCIPAL.PROFESSEURS.PLANNINGRESS", "PRINCIPAL.CLASSES.GRILLEEDT", "PRINCIPAL.CLASSES.PLANNINGJOUR",
        "PRINCIPAL.CLASSES.PLANNINGHEBDO", "PRINCIPAL.CLASSES.PLANNINGRESS", "PRINCIPAL.COURS.PLANNINGRESS"}) {
    SCOPED_TRACE(affichage);
    ASSERT_TRUE(MontrerEtCliquer(affichage));
    ASSERT_NE(GrillePlacerEtAmenager(), nullptr);
    EXPECT_EQ(SeulMessage("CmdPlacerEtAmenager"), EcrAffGrilleZoomPlacerSansCours.Texte());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  }

  // A course's row on the courses' timetable: its question, not the refusal.
  ASSERT_TRUE(MontrerEtCliquer("PRINCIPAL.COURS.GRILLEEDT"));
  pilote_.stop();
  std::string question;
  TRepondeur repondeur({[&question](QWidget* w) {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(w);
    ASSERT_NE(boite, nullptr) << w->metaObject()->className();
    // The question with a box to tick has no text label of its own: its
    // labels' texts are read.
    for (QLabel* l : boite->findChildren<QLabel*>()) question += l->text().toStdString() + " ";
    QApplication::setActiveWindow(boite);
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Caption().remove('&').trimmed() == "Non") QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }});
  Choisir(ecran_, "CmdPlacerEtAmenager");
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  Attendre(300);
  EXPECT_NE(question.find(SupGrillConfirmationPlacerEtAmenager.Texte()), std::string::npos) << question;
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  ecran_->FermerSansQuestion();
}

// A course's row clicked on the courses' timetable, then the exchange
// search: in this base no course of the shown timetables can trade places
// with it, and the planner is told so; the course sheet keeps its course.
TEST_F(PlacerEtPermuterDuProgramme, PermutationsIntrouvablesLeDisent) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(MontrerEtCliquer("PRINCIPAL.COURS.GRILLEEDT"));
  const std::vector<uint32_t> avant = CoursDeLaFiche(&FicheCours());
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(SeulMessage("CmdQuelCoursPlacePermuter"), EcrAffGrilleZoomAucunePermutationCours.Texte());
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), avant);
  ecran_->FermerSansQuestion();
}

// A teacher's row clicked, then the grid's "which placed course can come to
// this place?" on each free cell of his timetable: the cells some placed
// course can come to gather those courses on the sheet; every other one
// tells the planner that none can, and no cell answers with silence. The
// menu's other entries, on a cell of each kind, answer too: greyed, a
// message, or their window.
TEST_F(PlacerEtPermuterDuProgramme, LeMenuDUneCelluleLibreRepondToujours) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(MontrerEtCliquer("PRINCIPAL.PROFESSEURS.GRILLEEDT"));
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  ASSERT_NE(zoom->Grille(1)->Ressource(), 0u);
  const std::map<uint32_t, QPoint> libres = CellulesLibres(zoom->Grille(1)->Grille());
  ASSERT_FALSE(libres.empty());
  std::map<bool, QPoint> uneDeChaque;  // by whether a placed course can come
  for (const auto& [place, ecran] : libres) {
    SCOPED_TRACE(place);
    messages.clear();
    ASSERT_EQ(ClicDroitPuis(ecran, EcraffGrillZoomQuelCoursParmiLesPlaces.Texte()), "clicked");
    const bool trouve = !CoursDeLaFiche(&FicheCours()).empty();
    if (trouve) EXPECT_TRUE(messages.empty());
    else EXPECT_EQ(messages, std::vector<std::string>{EcrAffGrilleZoomAucunCoursALaPlace.Texte()});
    uneDeChaque.emplace(trouve, ecran);
  }
  ASSERT_EQ(uneDeChaque.size(), 2u) << "free cells of both kinds";

  for (const std::string& entree : {EcrAffPlanningConfigurer.Texte(), SupConstCours_non_places4.Texte(),
                                    EcraffGrillZoomQuelCoursParmiLesNonPlaces.Texte()})
    for (const auto& [trouve, ecran] : uneDeChaque) {
      SCOPED_TRACE(entree + (trouve ? " (a placed course can come)" : " (none can)"));
      messages.clear();
      fenetres.clear();
      const std::string issue = ClicDroitPuis(ecran, entree);
      if (issue == "disabled") continue;
      ASSERT_EQ(issue, "clicked");
      EXPECT_EQ(messages.size() + fenetres.size(), 1u);
    }
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
