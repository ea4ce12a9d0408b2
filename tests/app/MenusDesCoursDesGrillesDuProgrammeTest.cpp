// A course's block on the grids of the program, reached as a planner
// reaches it: a teacher's row clicked, the grid display shown, the block
// pressed and its right-click menu's entries clicked where they are drawn.
// The small base's locked course stands on its teacher's timetable.

#include <QCursor>
#include <algorithm>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/acces/AccesCours.h"
#include "app/Lancement.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/AttenteQt.h"
#include "tests/app/GrillesDuProgrammeEssai.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class MenusDesCoursDesGrilles : public GrillesDuProgramme {
 protected:
  QString Texte(const char* commande) const {
    QAction* a = Commande(commande);
    return a ? a->text() : QString();
  }
};

// A press on a course's block of the weekly planning picks that course:
// the sheet holds it, and the block's menu works on it. The lists the
// selection reloads had the planning build its rows again, the pressed
// block among them: the press went on with the block it had freed (the
// program stopped), and the rows built again reloaded the sheet with the
// list's kept courses, so the details' entry answered that there was no
// course to modify.
TEST_F(MenusDesCoursDesGrilles, UnBlocDuPlanningHebdomadairePresseChoisitSonCours) {
  Programme programme;
  uint32_t cours = 0;
  TGrilleZoom* g = OuvrirSur(programme, "PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", cours);
  ASSERT_NE(g, nullptr);
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    const QPoint bloc = Bloc(g, cours);
    ASSERT_FALSE(bloc.isNull()) << "the locked course on its teacher's weekly planning";
    Presser(bloc);
    EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{cours});
  }
  messages.clear();
  std::string fenetre;
  QTimer fermeur;
  fermeur.setInterval(30);
  QObject::connect(&fermeur, &QTimer::timeout, [&fenetre] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || qobject_cast<TQLBoiteMessageSkinnee*>(m)) return;
    fenetre = m->windowTitle().toStdString();
    m->close();
  });
  fermeur.start();
  ASSERT_TRUE(ClicDroitPuis(Bloc(g, cours), Texte("CmdAfficherDetails")));
  VT_ATTENDRE_VRAI(!messages.empty() || !fenetre.empty(), 3000);
  EXPECT_EQ(fenetre, EcrDetailPlaceCoursTitreFenetre.Texte());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The block menu's exchange searches, and the free cell's, on the zoomed
// timetable: each finds nothing in this base and says so; its trial moves
// are all undone, and the base, unchanged before, is still unchanged (the
// program asked to save it on closing).
TEST_F(MenusDesCoursDesGrilles, LesRecherchesDEchangesLaissentLaBaseInchangee) {
  Programme programme;
  uint32_t cours = 0;
  TGrilleZoom* g = OuvrirSur(programme, "PRINCIPAL.PROFESSEURS.GRILLEEDT", cours);
  ASSERT_NE(g, nullptr);
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  const struct {
    const char* nom;
    QString entree;
    std::string message;  // empty: any one message
  } cas[] = {{"exchangeable courses", Texte("CmdCoursPermutables"), {}},
             {"exchanges in the timetable", Texte("CmdQuelCoursPlacePermuter"),
              EcrAffGrilleZoomAucunePermutationCours.Texte()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const QPoint bloc = Bloc(g, cours);
    ASSERT_FALSE(bloc.isNull());
    Presser(bloc);
    base->SessionDeTravail()->MarquerEnregistre();
    messages.clear();
    ASSERT_TRUE(ClicDroitPuis(bloc, c.entree));
    VT_ATTENDRE_EGAL(messages.size(), 1u, 5000);
    if (!c.message.empty()) {
      EXPECT_EQ(messages.front(), c.message);
    }
    EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  }

  // A free cell of the timetable, and which placed course can come to it.
  QPoint libre;
  for (int32_t y = 2; y < g->height() && libre.isNull(); y += 6)
    for (int32_t x = 2; x < g->width() && libre.isNull(); x += 6) {
      const QPoint ecran = g->mapToGlobal(QPoint(x, y));
      TCoordonneeGrille c;
      double fx = 0, fy = 0;
      uint32_t place = 0;
      if (g->CelluleDuPointEcran(ecran, c, fx, fy) && g->PlaceDeCellule(c.Col, c.Row, place) && place &&
          g->SourisHorsBlocs(ecran))
        libre = ecran;
    }
  ASSERT_FALSE(libre.isNull());
  base->SessionDeTravail()->MarquerEnregistre();
  messages.clear();
  ASSERT_TRUE(ClicDroitPuis(libre, Q(EcraffGrillZoomQuelCoursParmiLesPlaces)));
  Attendre(300);
  EXPECT_FALSE(base->SessionDeTravail()->EstModifie());
  ecran_->FermerSansQuestion();
}

// The grids' block menus repeat the main menu's commands on the pressed
// course: unplacing, locking, placing and arranging, a free room, the
// attendance sheet, duplication and deletion, with the exchanges on the
// timetables. They offered the exchanges and the details alone, and the
// general planning had no block menu. On the zoomed timetable, the locked
// course's block unlocks from its own menu; the course list's menu makes
// a course not placeable, and the Cours menu placeable again.
TEST_F(MenusDesCoursDesGrilles, LeMenuDUnBlocRepreteLesCommandesSurSonCours) {
  Programme programme;
  uint32_t cours = 0;
  ASSERT_NE(OuvrirSur(programme, "PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", cours), nullptr);
  const QString deverrouiller = Q(EcrMenusDeverrouillerSelection);
  const QString communes[] = {Q(EcrMenusDepositionnerSelection), Q(EcrMenusVerrouillerSelection), deverrouiller,
                              Q(EcrMenusRendreNonPlacable), Q(EcrMenusRendrePlacable),
                              Q(EcrMenusSupprimerCours), Q(EcrMenusSalleLibreCours),
                              Texte("CmdImprimerFeuillePresence"), Texte("CmdPlacerEtAmenager")};
  for (const char* affichage : {"PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", "PRINCIPAL.PROFESSEURS.PLANNINGRESS",
                                "PRINCIPAL.PROFESSEURS.GRILLEEDT"}) {
    SCOPED_TRACE(affichage);
    TGrilleZoom* g = Montrer(affichage);
    ASSERT_NE(g, nullptr);
    const QPoint bloc = Bloc(g, cours);
    ASSERT_FALSE(bloc.isNull());
    Presser(bloc);
    ASSERT_NE(g->MenuBlocs, nullptr);
    // The entries as the menu shows them when it opens.
    emit g->MenuBlocs->aboutToShow();
    std::vector<QString> offertes;
    for (QAction* a : g->MenuBlocs->actions())
      if (a->isVisible() && !a->isSeparator()) offertes.push_back(a->text());
    for (const QString& e : communes)
      EXPECT_NE(std::find(offertes.begin(), offertes.end(), e), offertes.end()) << e.toStdString();
    const bool echanges = std::string(affichage) != "PRINCIPAL.PROFESSEURS.PLANNINGRESS";
    EXPECT_EQ(std::find(offertes.begin(), offertes.end(), Texte("CmdQuelCoursPlacePermuter")) != offertes.end(),
              echanges);
  }
  TGrilleZoom* g = Montrer("PRINCIPAL.PROFESSEURS.GRILLEEDT");
  ASSERT_NE(g, nullptr);
  const QPoint bloc = Bloc(g, cours);
  Presser(bloc);
  messages.clear();
  ASSERT_TRUE(ClicDroitPuis(bloc, deverrouiller));
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  TypeCoursXi c{};
  VT_ATTENDRE_VRAI(TCours::Lire(cours, c) && c.etat != uint8_t(TypeEtatCours::Impose), 3000);

  // The course list's menu too: an unplaced course made not placeable, then
  // placeable again.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  auto* liste = ecran_->findChild<TQLSkinListe*>("ListeCours");
  ASSERT_NE(liste, nullptr);
  TKvdStringList* lignes = liste->Liste();
  const QPoint ligne = lignes->viewport()->mapToGlobal(lignes->RectangleCellule(1, lignes->FixedRows()).center());
  Presser(ligne);
  const std::vector<uint32_t> choisis = CoursDeLaFiche(&FicheCours());
  ASSERT_EQ(choisis.size(), 1u);
  ASSERT_TRUE(TCours::Lire(choisis.front(), c));
  ASSERT_EQ(c.etat, uint8_t(TypeEtatCours::APoser));
  messages.clear();
  ASSERT_TRUE(ClicDroitPuis(ligne, Q(EcrMenusRendreNonPlacable)));
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  VT_ATTENDRE_VRAI(TCours::Lire(choisis.front(), c) && c.etat == uint8_t(TypeEtatCours::NonPlacable), 3000);
  // The list sorts it elsewhere; the sheet keeps it for the main menu.
  EXPECT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  ASSERT_EQ(CoursDeLaFiche(&FicheCours()), choisis);
  messages.clear();
  Choisir(ecran_, "Cours", Q(EcrMenusRendrePlacable));
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  VT_ATTENDRE_VRAI(TCours::Lire(choisis.front(), c) && c.etat == uint8_t(TypeEtatCours::APoser), 3000);
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
