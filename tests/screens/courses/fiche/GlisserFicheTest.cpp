// Rows dragged out of the course sheet with the mouse: the ghost that follows
// them, and where they go when let go: shown by a zoomed timetable or a
// weekly planning under the pointer, kept when let go on the sheet, removed
// from the courses elsewhere.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "base/users/Sessions.h"
#include "data/cours/SupMemoCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/multi/MultiListes.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/toolkit/forms/Fantome.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// The teachers' rubrics: the resource genre plus one.
constexpr int KindEnseignants = 1;

TEST(GlisserFiche, GhostColourWhereTheRowIs) {
  using Z = TZoneGlisserFiche;
  // The colours keep blue in the high byte and red in the low one, the reverse of the usual web
  // order: 0x0000FF is red and 0x800000 is navy.
  constexpr uint32_t Marine = 0x800000, Vert = 0x008000, Rouge = 0x0000FF;
  const struct {
    Z zone;
    bool consultation, grilles;
    uint32_t couleur;
  } cas[] = {{Z::Fiche, false, true, Marine}, {Z::Fiche, true, false, Marine}, {Z::Grille, false, true, Vert},
             {Z::Ailleurs, false, true, Rouge}, {Z::Ailleurs, true, false, Rouge},
             // A user who only consults removes nothing while the grids are there.
             {Z::Ailleurs, true, true, Marine}};
  for (const auto& c : cas)
    EXPECT_EQ(CouleurFantomeFiche(c.zone, c.consultation, c.grilles), c.couleur)
        << int(c.zone) << " " << c.consultation << " " << c.grilles;
}

// Genres 5, 8 and 10 take the row in both cases; 3, 4, 6 and 7 take it only while the second
// argument is false. Genre 3, for example, gives true and then false. The rest of the range, such
// as 0 or 9, refuses it both times.
TEST(GlisserFiche, ListGenresWhoseGridsTakeTheRow) {
  for (int32_t genre = 0; genre <= 14; ++genre) {
    const bool toujours = genre == 5 || genre == 8 || genre == 10;
    const bool horsServices = toujours || genre == 3 || genre == 4 || genre == 6 || genre == 7;
    EXPECT_EQ(DepotFicheSurGrilles(genre, false), horsServices) << genre;
    EXPECT_EQ(DepotFicheSurGrilles(genre, true), toujours) << genre;
  }
  // Kind 0 is refused even with the flag saying that the user sees the row, so the kind alone
  // decides there. For the other two calls the flag decides.
  EXPECT_TRUE(GlisserFicheSansAffichage(0, true)) << "the course row is never shown";
  EXPECT_TRUE(GlisserFicheSansAffichage(1, false)) << "nor a resource the user does not see";
  EXPECT_FALSE(GlisserFicheSansAffichage(6, true));
}

// Opens the real sheet on one placed course, with the ports, the dialogue box and the removal
// service replaced by recorders. A test drags a row with Glisser, then reads messages, questions
// and retraits to learn what the release did.
class GlisserFicheEcran : public BaseGrille {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
    BaseGrille::EnregistrerAutresTables();
  }
  void SetUp() override {
    BaseGrille::SetUp();
    // These states and ports are shared by the whole program, so they are emptied before the
    // handlers are set; nothing left by another test can answer in their place.
    EtatZoom() = {};
    PortZoom() = {};
    PortZoom().GenreListe = [] { return int32_t(3); };
    PortZoom().ElementCourant = [this] { return prof; };
    PortAffichagesCours() = {};
    // The member is read at each call, so a test can change genre after the set-up and the sheet
    // follows.
    PortAffichagesCours().GenreListeCourant = [this] { return genre; };
    PortAffichagesCours().Informer = [this](const std::string& t, const std::string& titre) {
      messages.push_back(titre + ": " + t);
    };
    // The call gives back the handler that was in place, kept for the tear-down. A box without an
    // OK button counts as a question and is answered yes; the others are stored as "title: text",
    // the same form as the messages of the Informer port.
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                             int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      // The removal's confirmation is answered yes.
      if (!(boutons & BD_OK)) {
        questions.push_back(texte);
        return BD_ReponseOui;
      }
      messages.push_back(titre + ": " + texte);
      return BD_ReponseOK;
    });
    ancien_ = RetraitRessourceCours();
    RetraitRessourceCours() = [this](uint32_t c, uint32_t r) {
      retraits.emplace_back(c, r);
      return true;
    };
    cours = CoursPlace(2, 2, TypeEtatCours::Pose, Sem(1, 30), {salle});
    FicheCours().Initialiser(DomainePlein);
    // The course is loaded before the sheet is displayed, so the window opens with its rows
    // already there to be dragged.
    FicheCours().ChargerCours(cours, true, false);
    AfficherFicheCours(true);
    fiche = TFicheCours::Instance(false);
    ASSERT_NE(fiche, nullptr);
    // The tests open their windows from x = 400 on, while the sheet stays in the corner of the
    // screen. A test that moves it over a grid has to put it back before dragging to that grid
    // again.
    fiche->move(0, 0);
  }
  void TearDown() override {
    // The sheet, the ghost and the zoom window go first, while the ports are still installed; only
    // then are the handlers and the shared state put back. The sheet can be null when the set-up
    // stopped early.
    if (fiche) MasquerFicheCours();
    LibererFantome();
    zoom.reset();
    RetraitRessourceCours() = ancien_;
    InstallerBoiteDeDialogue(boite_);
    PortAffichagesCours() = {};
    PortZoom() = {};
    EtatZoom() = {};
    // One test switches to consultation; without this line the tests after it would run in that
    // mode.
    DefinirModeConnexion(MC_Modification);
    FicheCours().Initialiser(DomainePlein);
    BaseGrille::TearDown();
  }
  // Row 1 of the list of a kind (its first resource) pressed, dragged to a
  // screen point, the ghost's colour and text read there, then let go.
  void Glisser(int kind, const QPoint& ecran, uint32_t* couleur = nullptr, QString* texte = nullptr) {
    TKvdStringList* l = fiche->Liste(kind)->Liste();
    QWidget* v = l->viewport();
    const QPoint appui = l->RectangleCellule(0, 1).center();
    // The event is sent straight to the list's viewport and handled before sendEvent returns, so
    // the ghost can be checked on the next line without waiting.
    auto envoyer = [v](QEvent::Type type, const QPoint& local, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
      QMouseEvent e(type, QPointF(local), QPointF(v->mapToGlobal(local)), bouton, boutons, Qt::NoModifier);
      QApplication::sendEvent(v, &e);
    };
    envoyer(QEvent::MouseButtonPress, appui, Qt::LeftButton, Qt::LeftButton);
    // The list that was pressed receives the whole drag, even far outside its own window. The
    // local point may then be negative or larger than the viewport, and mapping it back gives the
    // same screen point.
    const QPoint local = v->mapFromGlobal(ecran);
    // As in a real Qt drag, a move names no button as its cause but has the left one held; the
    // release below is the reverse.
    envoyer(QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(fiche->GenreGlisse(), kind);
    // A failure here leaves only this helper, not the calling test. It protects the reads below,
    // which use the ghost directly.
    ASSERT_NE(Fantome(), nullptr) << "the ghost follows the row";
    if (couleur) *couleur = Fantome()->CouleurTexte();
    if (texte) *texte = Fantome()->Texte();
    // The picture has to be taken before the release, which destroys the ghost.
    if (texte) vt::essai::GarderCapture(Fantome()->grab(), "w67_fantome_fiche.png");
    EXPECT_EQ(Fantome()->CouleurFond(), 0xFFFFFFu);
    envoyer(QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Fantome(), nullptr);
    EXPECT_EQ(fiche->GenreGlisse(), -1);
  }
  // EtatZoom().Choix has to be set before this call. The window belongs to the fixture, so the
  // reference stays good until the tear-down. The wait matters because the tests turn grid
  // positions into screen points. It uses EXPECT since ASSERT cannot be used in a function that
  // returns a value.
  TFicheAffichageGrilleZoom& OuvrirZoom() {
    zoom = std::make_unique<TFicheAffichageGrilleZoom>();
    zoom->setGeometry(400, 0, 1000, 600);
    zoom->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(zoom.get()));
    zoom->Afficher();
    zoom->Actualiser(1);
    return *zoom;
  }
  static QPoint Centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

  // With 3 the grids take a dragged row as long as the teaching services are not shown; a test
  // that needs another case changes it.
  int32_t genre = 3;
  uint32_t cours = 0;
  TFicheCours* fiche = nullptr;
  std::unique_ptr<TFicheAffichageGrilleZoom> zoom;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  // Each pair is the course, then the resource taken from it.
  std::vector<std::pair<uint32_t, uint32_t>> retraits;

 private:
  TRetraitRessourceCours ancien_;
  TBoiteDeDialogue boite_;
};

TEST_F(GlisserFicheEcran, ARowLetGoOverAZoomedGridIsShownThereNotRemoved) {
  EtatZoom().Choix = 1;
  TFicheAffichageGrilleZoom& z = OuvrirZoom();
  ASSERT_TRUE(z.Grille(2)->isVisible());
  // A user who may change the rooms of a free course.
  ASSERT_FALSE(DroitModifierCours());

  uint32_t couleur = 0;
  QString texte;
  Glisser(CategorieSalle, Centre(z.Grille(2)), &couleur, &texte);
  EXPECT_EQ(couleur, 0x008000u) << "green over a grid";
  EXPECT_EQ(texte, QStringLiteral("B12"));
  // The release makes the grid show the room and also makes it the current one, while no removal
  // is asked for.
  EXPECT_EQ(z.Grille(2)->Ressource(), salle);
  EXPECT_EQ(z.GrilleCourante(), 2);
  EXPECT_TRUE(retraits.empty());
  EXPECT_TRUE(messages.empty());

  // The course row is the grid's too, but shows nothing there.
  Glisser(CategorieMatiere, Centre(z.Grille(2)));
  EXPECT_EQ(z.Grille(2)->Ressource(), salle);
  EXPECT_TRUE(messages.empty());

  // Let go on the sheet, even over a grid beneath it: nothing happens.
  fiche->move(z.Grille(1)->mapToGlobal(QPoint(10, 10)));
  Glisser(CategorieSalle, Centre(fiche), &couleur);
  EXPECT_EQ(couleur, 0x800000u) << "navy over the sheet";
  EXPECT_NE(z.Grille(1)->Ressource(), salle);
  EXPECT_TRUE(retraits.empty());
  fiche->move(0, 0);

  // Elsewhere the room leaves the course, through the service.
  const QPoint dehors = z.mapToGlobal(QPoint(z.width() + 60, z.height() + 60));
  Glisser(CategorieSalle, dehors, &couleur);
  EXPECT_EQ(couleur, 0x0000FFu) << "red where the row goes";
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{cours, salle}}));
  EXPECT_EQ(questions.size(), 1u) << "after the user's yes";

  // With the teaching services shown, a teachers' list keeps the grids out
  // of it: the row is taken out (here refused: no right to change courses).
  retraits.clear();
  PortAffichagesCours().NomAffichageCourant = [] { return std::string("SERVICE"); };
  // Genre 3 stops taking teachers once the services are shown, so the same spot over grid 2 now
  // counts as elsewhere. The removal then meets the missing right checked at the top of the test,
  // and the refusal is the only message.
  Glisser(KindEnseignants, Centre(z.Grille(2)));
  EXPECT_NE(z.Grille(2)->Ressource(), prof);
  EXPECT_EQ(messages, std::vector<std::string>{EcrFicheCoursModificationImpossible.Texte() + ": " +
                                               FenetreFicheCours_SupRessourceSuppressionImpossibleDroitUtilisateur.Texte()});
}

TEST_F(GlisserFicheEcran, AConsultingUserShowsRowsButRemovesNone) {
  DefinirModeConnexion(MC_Consultation);
  // Genre 8 takes rows whether or not the services are shown. Away from the planning this is
  // therefore the last case of the colour table: consulting, with grids there, gives navy and not
  // red.
  genre = 8;
  TFicheAffichagePlanningHebdomadaire planning(nullptr, 3);
  planning.setGeometry(400, 0, 1000, 420);
  planning.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planning));
  // The planning starts on the class, so finding the teacher there at the end can only come from
  // the drag.
  planning.AfficherPlanning(classe);
  ASSERT_TRUE(planning.Grille()->isVisible());

  uint32_t couleur = 0;
  const QPoint dehors = planning.mapToGlobal(QPoint(planning.width() + 60, planning.height() + 60));
  Glisser(CategorieSalle, dehors, &couleur);
  EXPECT_EQ(couleur, 0x800000u) << "nothing would be removed";
  EXPECT_TRUE(retraits.empty());
  EXPECT_TRUE(messages.empty());

  // The colour table has no consulting user over a grid; this drag covers that case, which is
  // green like the others.
  Glisser(KindEnseignants, Centre(planning.Grille()), &couleur);
  EXPECT_EQ(couleur, 0x008000u);
  EXPECT_EQ(planning.Ressource(), prof) << "the weekly planning shows the teacher";
  EXPECT_TRUE(retraits.empty());
}

TEST_F(GlisserFicheEcran, ARowTheUserDoesNotSeeIsRefusedByTheGrid) {
  TFicheAffichagePlanningHebdomadaire planning(nullptr, 3);
  planning.setGeometry(400, 0, 1000, 420);
  planning.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planning));
  planning.AfficherPlanning(classe);
  // The sheet flags the row; the grid says why it shows nothing.
  EXPECT_TRUE(planning.DeposerRessource(salle, Centre(planning.Grille()), CategorieSalle, true));
  EXPECT_EQ(messages, std::vector<std::string>{EcrAffGrilleZoomVisualisationImpossibleTitre.Texte() + ": " +
                                               EcrAffGrilleZoomVisualisationImpossibleExplication.Texte()});
  EXPECT_EQ(planning.Ressource(), classe);
  messages.clear();
  // Resource 0 is what the course row carries. The drop is taken in the same way, but without a
  // message.
  EXPECT_TRUE(planning.DeposerRessource(0, Centre(planning.Grille()), CategorieMatiere, true));
  EXPECT_TRUE(messages.empty()) << "the course row goes quietly";
  EXPECT_EQ(planning.Ressource(), classe);

  EtatZoom().Choix = 1;
  TFicheAffichageGrilleZoom& z = OuvrirZoom();
  const uint32_t avant = z.Grille(2)->Ressource();
  // The zoom window takes its arguments in another order than the planning: kind, flag, resource,
  // then point. The message list was cleared above, so the one message is from this call.
  EXPECT_TRUE(z.DeposerRessource(CategorieSalle, true, salle, Centre(z.Grille(2))));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(z.Grille(2)->Ressource(), avant);
  // The point is 40 pixels outside the top left corner. False tells the caller that the drop was
  // not for this window.
  EXPECT_FALSE(z.DeposerRessource(CategorieSalle, false, salle, z.mapToGlobal(QPoint(-40, -40))));
}

// The grid's moving block reaches the sheet: shown, its candidate place and
// weeks; a block replacing a resource leaves the memo, the mail, the SMS and
// the removal by dragging alone; hidden, the sheet forgets the move.
TEST_F(GlisserFicheEcran, TheSheetFollowsTheGridsMovingBlock) {
  TypePortsGrilleCours avant = PortsGrilleCours();
  // The ports are installed as a whole, so the test changes one entry in a copy and leaves the
  // others working. The first copy is put back by the test itself once the block is hidden.
  TypePortsGrilleCours ports = avant;
  ports.FicheCoursBlocDeplacement = SuivreBlocDeplacement;
  InstallerPortsGrilleCours(ports);
  TGrilleZoom& g = Emploi(salle);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  TBlocDeplacement* b = g.BlocDeplacement();
  // Nothing here calls the sheet directly: showing the block runs the port, which hands the sheet
  // its move. Hiding it further down takes the same path and leaves a null move.
  ASSERT_TRUE(b->Afficher(cours, nullptr));
  ASSERT_NE(fiche->Deplacement(), nullptr);
  EXPECT_EQ(fiche->Deplacement()->place, b->DebutCandidat);
  EXPECT_EQ(fiche->Deplacement()->semainesBloc.Semaines(), b->DomaineDeplacement().Semaines());
  EXPECT_FALSE(fiche->Deplacement()->surDomainePartiel);
  // The move carries two sets of weeks: the block's, compared above, and the course's, which must
  // match those of the sheet.
  EXPECT_EQ(fiche->Deplacement()->semainesCours.Semaines(), FicheCours().SemainesCours.Semaines());
  EXPECT_FALSE(fiche->Deplacement()->remplacement);
  EXPECT_TRUE(fiche->BoutonMemo()->isEnabled());
  b->SetVisible(false);
  EXPECT_EQ(fiche->Deplacement(), nullptr);
  InstallerPortsGrilleCours(avant);

  auto enRemplacement = std::make_unique<TypeDeplacementFiche>();
  enRemplacement->remplacement = true;
  // The sheet takes ownership of the move, so the local pointer is empty afterwards. No grid takes
  // part here; the move is made by hand to set the replacement flag alone.
  fiche->SetBlocDeplacement(std::move(enRemplacement));
  EXPECT_FALSE(fiche->BoutonMemo()->isEnabled());
  // The point is twice the sheet's height below its centre, well clear of it: for a height of 300
  // it is at 750, 450 below the bottom edge.
  Glisser(CategorieSalle, Centre(fiche) + QPoint(0, 2 * fiche->height()));
  EXPECT_TRUE(retraits.empty());
  fiche->SetBlocDeplacement(nullptr);
  EXPECT_TRUE(fiche->BoutonMemo()->isEnabled());
  // The same drag as before, now without a move in progress, does remove the room. This proves
  // that the replacement alone held it back the first time, and not the place of the release.
  Glisser(CategorieSalle, Centre(fiche) + QPoint(0, 2 * fiche->height()));
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{cours, salle}}));
}

}  // namespace
}  // namespace vt::essai
